/*
 * Makes the colliders, the ray query and its hit known to the registry, each base ahead of the
 * types that derive from it.
 */
#include "engine/physics/registration.h"

#include "engine/physics/collider.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterPhysicsTypes(TypeRegistry& types) {
  types.Add<Collider, Component>("Engine.Collider");
  types.Add<BoxCollider, Collider>("Engine.BoxCollider");
  types.Add<SphereCollider, Collider>("Engine.SphereCollider");
  types.Add<Physics>("Engine.Physics");
  // The struct has no `Describe`, so its fields are listed here, for reading only.
  types.Add<RaycastHit>("Engine.RaycastHit")
      .ReadOnly("collider", &RaycastHit::collider)
      .ReadOnly("point", &RaycastHit::point)
      .ReadOnly("normal", &RaycastHit::normal)
      .ReadOnly("distance", &RaycastHit::distance);
}

}  // namespace orbis
