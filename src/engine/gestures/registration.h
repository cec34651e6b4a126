/*
 * Declares the function that adds the gesture types to a TypeRegistry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterGestureTypes(TypeRegistry& types);

}  // namespace orbis
