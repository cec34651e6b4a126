/*
 * Declares the call that enters the map's scene components into a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterMapSceneTypes(TypeRegistry& types);

}  // namespace orbis
