/*
 * Enters the picking types in the registry, with the members that are not covered by a Describe
 * function of their own.
 */
#include "core/picking/registration.h"

#include "core/picking/object_camera.h"
#include "core/picking/touchable.h"
#include "core/picking/unlock_region.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterPickingTypes(TypeRegistry& types) {
  // Has no Component base: a controller is held by shared pointers, not attached to a scene
  // object.
  types.Add<TouchableController>("Game.TouchableController");
  types.Add<TouchableObject, Component>("Game.TouchableObject");
  // Names TouchableObject as its base, which is added just before it.
  types.Add<UnlockRegion, TouchableObject>("Game.UnlockRegion")
      .Field("unlockLevel", &UnlockRegion::unlockLevel)
      .NotExported();
  types.Add<RendererVisibleChecker, Component>("RendererVisibleChecker")
      .Property("visible", &RendererVisibleChecker::visible);
  // The camera is stored under one name and readable under another. Attach does nothing when
  // called.
  types.Add<ObjectCamera, Component>("Game.ObjectCamera")
      .Stored("_objCamera", &ObjectCamera::objCamera)
      .ReadOnly("objCamera", &ObjectCamera::objCamera)
      .Method("Open", &ObjectCamera::Open)
      .Method("Close", &ObjectCamera::Close)
      .Method("Attach", [](ObjectCamera&) {});
}

}  // namespace orbis
