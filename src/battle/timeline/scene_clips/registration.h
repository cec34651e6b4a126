/*
 * Declares the call that adds the scene clip types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterSceneClipTypes(TypeRegistry& types);

}  // namespace orbis
