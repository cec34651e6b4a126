/*
 * Forwards a click to the second object under the pointer, then raises the passer's own event. A
 * flag held during forwarding stops a click that returns from being forwarded again.
 */
#include "ui/events/click_event_passer.h"

#include "engine/base/scoped_value.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/events/event_system.h"

namespace orbis {
namespace {

void PassClick(const SceneObject& hit, const PointerEventData& data) {
  const Button* button = hit.GetComponentInParent<Button>();
  // A toggle further up is skipped only if the hit object itself has a button. A label inside a
  // button inside a toggle clicks both.
  const Toggle* toggle = hit.GetComponent<Button>() ? nullptr : hit.GetComponentInParent<Toggle>();
  if (button) SendEvent(button->object(), &IPointerClickHandler::OnPointerClick, data);
  if (toggle) SendEvent(toggle->object(), &IPointerClickHandler::OnPointerClick, data);
}

}  // namespace

void ClickEventPasser::OnPointerClick(const PointerEventData& data) {
  // The control beneath may be on the passer's own object, which brings the click back here.
  if (m_Passing) return;
  // The second hit is the one wanted, so at least two are needed.
  if (const auto hits = EventSystem::current().RaycastAll(data.position); hits.size() >= 2) {
    const ScopedValue passing(m_Passing, true);
    PassClick(*hits[1].object, data);
    goEvent = hits[1].object;
  }
  OnPassEvent.Invoke();
}

}  // namespace orbis
