/*
 * Turns pointer, key and scroll input into calls on the handlers of scene objects, each time the
 * input reports an update. A press is captured together with the objects that will hear of its
 * release, click and drag, and later updates work on that record until the pointer goes up or is
 * lost. Keystrokes go to the selected object, scrolling to what lies under the mouse.
 */
#include "engine/canvas/events/event_system.h"

#include "engine/canvas/events/graphic_raycaster.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void EventSystem::Describe(TypeBuilder<EventSystem>& type) {
  type.StaticProperty(
          "pixelDragThreshold", [] { return current().pixelDragThreshold; },
          [](float pixels) { current().pixelDragThreshold = pixels; })
      .StaticProperty("currentSelectedObject", [] { return current().currentSelectedObject(); })
      .Static("SetSelectedObject", [](Ref<SceneObject> object) { current().SetSelectedObject(std::move(object)); })
      .Static("RaycastAll", [](Vector2 point) { return current().RaycastAll(point); })
      .Static("IsOverInterface", [](Vector2 point) { return !current().RaycastAll(point).empty(); });
}

EventSystem::EventSystem() {
  Input::current().updated.Subscribe([this] { Update(); });
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 point) const { return GraphicRaycaster::RaycastAll(point); }

RaycastResult EventSystem::Raycast(Vector2 point) const {
  const std::vector<RaycastResult> hits = RaycastAll(point);
  return hits.empty() ? RaycastResult() : hits.front();
}

void EventSystem::SetSelectedObject(Ref<SceneObject> object) {
  if (object == m_Selected) return;
  // The selection is already null while OnDeselect runs, so a handler that asks for it does not
  // find the old object.
  SendEvent(std::exchange(m_Selected, nullptr), &ISelectHandler::OnDeselect);
  // What heard of the loss may have made a choice of its own.
  if (m_Selected) return;
  m_Selected = object;
  SendEvent(object, &ISelectHandler::OnSelect);
}

void EventSystem::Update() {
  const Input& input = Input::current();
  // The selection is read anew for each keystroke, so one that moves it sends the following ones
  // to the new object.
  for (const Keystroke& keystroke : input.keystrokes()) SendEvent(m_Selected, &ISelectHandler::OnKeystroke, keystroke);
  for (const Pointer& pointer : input.pointers()) Follow(pointer);
  if (input.scrollDelta() != Vector2()) Scroll(input.mousePosition(), input.scrollDelta());
}

void EventSystem::Follow(const Pointer& pointer) {
  // The press is handled before the rest, so a pointer that goes down and up within one update
  // still gets both events.
  if (pointer.pressed) m_Captured.push_back(Press(pointer));
  const auto data = std::find_if(m_Captured.begin(), m_Captured.end(),
                                 [&](const PointerEventData& captured) { return captured.pointerId == pointer.id; });
  if (data == m_Captured.end()) return;

  data->position = pointer.position;
  data->delta = pointer.delta;
  const Ref<Component>& raycaster = data->pointerPressRaycast.raycaster;
  // A raycaster that is gone or disabled ends the press just as a cancelled pointer does.
  const bool lost = pointer.cancelled || !raycaster || !raycaster->isActiveAndEnabled();
  const bool moved = pointer.delta != Vector2();
  // A resting pointer costs no raycast, but a release needs a fresh one to decide about the click.
  if (!lost && (moved || pointer.released)) data->pointerCurrentRaycast = Raycast(pointer.position);
  if (!lost && moved) Drag(*data);
  if (!lost && !pointer.released) return;
  // A lost pointer still sends the up and end-drag events, so that handlers can leave their
  // pressed state, but it never clicks.
  Release(*data, !lost);
  m_Captured.erase(data);
}

PointerEventData EventSystem::Press(const Pointer& pointer) {
  PointerEventData data{.pointerId = pointer.id, .button = pointer.button()};
  // This is where the pointer went down, which may differ from where it is by now.
  data.position = data.pressPosition = pointer.pressPosition;
  data.pointerCurrentRaycast = data.pointerPressRaycast = Raycast(data.position);
  SceneObject* const hit = data.pointerPressRaycast.object.get();
  data.pointerPress = FindEventHandler<IPointerUpHandler>(hit);
  data.pointerClick = FindEventHandler<IPointerClickHandler>(hit);
  data.pointerDrag = FindEventHandler<IDragHandler>(hit);
  const Ref<SceneObject> pressed = FindEventHandler<IPointerDownHandler>(hit);

  // The old selection goes before OnPointerDown is sent, so a choice made by that handler stands.
  // Pressing within the selected object keeps it.
  if (m_Selected != FindEventHandler<ISelectHandler>(hit)) SetSelectedObject(nullptr);
  SendEvent(pressed, &IPointerDownHandler::OnPointerDown, data);
  // The handler may still alter the data here; TrackControl switches the drag threshold off this
  // way.
  SendEvent(data.pointerDrag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
  return data;
}

void EventSystem::Drag(PointerEventData& data) const {
  if (!data.pointerDrag) return;
  if (!data.dragging) {
    // The straight distance from the press counts, not the path: at a threshold of 10, a pointer 9
    // away waits and one 10 away starts dragging.
    if (data.useDragThreshold && glm::distance(data.position, data.pressPosition) < pixelDragThreshold) return;
    data.dragging = true;
    SendEvent(data.pointerDrag, &IBeginDragHandler::OnBeginDrag, data);
    // Dragging a list by one of its buttons lets go of the button.
    if (data.pointerClick != data.pointerDrag) data.pointerClick = nullptr;
    if (data.pointerPress != data.pointerDrag) {
      // Clearing pointerPress keeps Release from sending OnPointerUp a second time.
      SendEvent(std::exchange(data.pointerPress, nullptr), &IPointerUpHandler::OnPointerUp, data);
    }
  }
  // The move that starts the drag is also its first OnDrag.
  SendEvent(data.pointerDrag, &IDragHandler::OnDrag, data);
}

void EventSystem::Release(PointerEventData& data, bool mayClick) const {
  // A click needs the same handler under the pointer at the press and at the release. This is
  // settled before OnPointerUp, whose handler could change what the lookup finds.
  const bool clicks =
      mayClick && data.pointerClick == FindEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.object.get());
  SendEvent(data.pointerPress, &IPointerUpHandler::OnPointerUp, data);
  if (clicks) SendEvent(data.pointerClick, &IPointerClickHandler::OnPointerClick, data);
  if (data.dragging) SendEvent(data.pointerDrag, &IEndDragHandler::OnEndDrag, data);
}

void EventSystem::Scroll(Vector2 point, Vector2 notches) const {
  const PointerEventData data{.pointerId = MousePointerId(PointerButton::Left),
                              .position = point,
                              .scrollDelta = notches,
                              .pointerCurrentRaycast = Raycast(point)};
  SendEvent(FindEventHandler<IScrollHandler>(data.pointerCurrentRaycast.object.get()), &IScrollHandler::OnScroll, data);
}

}  // namespace orbis
