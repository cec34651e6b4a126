/*
 * Keeps a control's look and selection in step with its state. Two flags, one for being switched
 * on and one for being held down, decide the tint, and whatever changes either flag ends in
 * `ShowState`, which works the tint out afresh. A press that the control responds to also makes it
 * the selected object.
 */
#include "engine/canvas/controls/selectable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/event_system.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Stored("interactable", &Selectable::m_Interactable)
      .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("normalColor", &Selectable::normalColor)
      .Field("pressedColor", &Selectable::pressedColor)
      .Field("disabledColor", &Selectable::disabledColor)
      .Method("IsInteractable", &Selectable::IsInteractable)
      .Method("Select", &Selectable::Select);
}

void Selectable::SetInteractable(bool interactable) {
  m_Interactable = interactable;
  EventSystem& events = EventSystem::current();
  // Gives up the selection only if this object holds it, so that another control's selection
  // stays.
  if (!interactable && events.currentSelectedObject() == &object()) events.SetSelectedObject(nullptr);
  ShowState();
}

bool Selectable::IsInteractable() const {
  return m_Interactable && isActiveAndEnabled() && CanvasGroup::At(&transform()).interactable;
}

void Selectable::Select() { EventSystem::current().SetSelectedObject(object()); }

void Selectable::OnPointerDown(const PointerEventData& data) {
  if (!RespondsTo(data)) return;
  m_Pressed = true;
  ShowState();
  Select();
}

void Selectable::OnPointerUp(const PointerEventData& data) {
  // Asks only for the button, not for `RespondsTo`: a control switched off while held down must
  // still forget the press.
  if (!data.isLeft()) return;
  m_Pressed = false;
  ShowState();
}

void Selectable::OnEnable() {
  UIBehaviour::OnEnable();
  // Comes before `ShowState`, which does nothing without a graphic.
  if (!targetGraphic) targetGraphic = object().GetComponent<Graphic>();
  ShowState();
}

void Selectable::OnDisable() {
  UIBehaviour::OnDisable();
  // A press under way ends here, or the control would still look pressed when enabled again.
  m_Pressed = false;
  ShowState();
}

void Selectable::ShowState() {
  if (targetGraphic) targetGraphic->SetTint(!m_Interactable ? disabledColor : m_Pressed ? pressedColor : normalColor);
}

}  // namespace orbis
