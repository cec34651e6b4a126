/*
 * Declares the one call that registers the effect and turn clip assets.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterEffectClipTypes(TypeRegistry& types);

}  // namespace orbis
