/*
 * Declares the one call that registers the map's camera types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterMapCameraTypes(TypeRegistry& types);

}  // namespace orbis
