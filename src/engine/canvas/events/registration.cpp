/*
 * Makes the pointer event data, the event system and the hit tester known to the type registry
 * under their "Engine." names. The data members are added as read-only, so code that reaches them
 * through the registry can look at an event but not change it.
 */
#include "engine/canvas/events/registration.h"

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"

namespace orbis {

void RegisterEventTypes(TypeRegistry& types) {
  // Only the object and the camera are listed; the raycaster member stays out of reach through the
  // registry.
  types.Add<RaycastResult>("Engine.RaycastResult")
      .ReadOnly("object", &RaycastResult::object)
      .ReadOnly("camera", &RaycastResult::camera);
  // The last entry, pressEventCamera, is a method and not a field: it reads the camera out of
  // pointerPressRaycast, so the two cannot disagree.
  types.Add<PointerEventData>("Engine.PointerEventData")
      .ReadOnly("pointerId", &PointerEventData::pointerId)
      .ReadOnly("button", &PointerEventData::button)
      .ReadOnly("position", &PointerEventData::position)
      .ReadOnly("delta", &PointerEventData::delta)
      .ReadOnly("pressPosition", &PointerEventData::pressPosition)
      .ReadOnly("scrollDelta", &PointerEventData::scrollDelta)
      .ReadOnly("pointerCurrentRaycast", &PointerEventData::pointerCurrentRaycast)
      .ReadOnly("pointerPressRaycast", &PointerEventData::pointerPressRaycast)
      .ReadOnly("pointerPress", &PointerEventData::pointerPress)
      .ReadOnly("pointerDrag", &PointerEventData::pointerDrag)
      .ReadOnly("dragging", &PointerEventData::dragging)
      .ReadOnly("pressEventCamera", &PointerEventData::pressEventCamera);
  types.Add<EventSystem>("Engine.EventSystem");
  // The second type argument names the base class.
  types.Add<GraphicRaycaster, UIBehaviour>("Engine.GraphicRaycaster");
}

}  // namespace orbis
