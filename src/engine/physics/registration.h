/*
 * Declares the single call that registers the physics types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace orbis
