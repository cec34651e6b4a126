/*
 * Adds the UI event components to the type registry, each with its base type and the name it goes
 * by there. The four concrete senders hang below EventSender, so the listener list is described
 * once, on that base. UIControl gets no members here because its own Describe binds them, while
 * the passer and the trigger have theirs chained on.
 */
#include "ui/events/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/events/click_event_passer.h"
#include "ui/events/event_senders.h"
#include "ui/events/ui_control.h"

namespace orbis {

void RegisterUIEventTypes(TypeRegistry& types) {
  types.Add<UIControl, Component>("UIControl");
  types.Add<EventSender, Component>("EventSender").NotExported().Stored("_Listeners", &EventSender::listeners);
  types.Add<ClickEventSender, EventSender>("ClickEventSender").NotExported();
  types.Add<DownEventSender, EventSender>("DownEventSender").NotExported();
  types.Add<UpEventSender, EventSender>("UpEventSender").NotExported();
  types.Add<DragEventSender, EventSender>("DragEventSender").NotExported();
  types.Add<ClickEventPasser, Component>("ClickEventPasser")
      .NotExported()
      .Stored("OnPassEvent", &ClickEventPasser::OnPassEvent)
      .Stored("goEvent", &ClickEventPasser::goEvent)
      .Stored("OnDragEvent", &ClickEventPasser::OnDragEvent);
  types.Add<EventTriggerPointerClick, Component>("EventTriggerPointerClick")
      .NotExported()
      .Stored("onPointerClick", &EventTriggerPointerClick::onPointerClick);
}

}  // namespace orbis
