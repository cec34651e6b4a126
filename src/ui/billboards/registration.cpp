/*
 * Registers the billboard, its controller, the trackers and the pinned-object components.
 * `BillboardController` is added without a `Component` base, as it is a shared object and not part
 * of a scene object.
 */
#include "ui/billboards/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/billboards/billboard_controller.h"
#include "ui/billboards/pinned_object.h"
#include "ui/billboards/trackers.h"

namespace orbis {

void RegisterBillboardTypes(TypeRegistry& types) {
  types.Add<Billboard, Component>("Billboard");
  types.Add<BillboardController>("BillboardController");
  types.Add<ObjectTracker3, Component>("ObjectTracker3");
  types.Add<RectTracker, Component>("RectTracker");
  types.Add<TouchTracker, Component>("TouchTracker").NotExported();
  types.Add<PinnedObject, Component>("PinnedObject").NotExported();
  // The field is stored as "_transform", so renaming the member must leave that string alone.
  types.Add<RotateObjectCamera, Component>("RotateObjectCamera")
      .NotExported()
      .Stored("_transform", &RotateObjectCamera::model);
}

}  // namespace orbis
