/*
 * Declares the one call that registers the map's types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterMapWorldTypes(TypeRegistry& types);

}  // namespace orbis
