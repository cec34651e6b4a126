/*
 * Relays pointer events from an object to registered listeners. Each sender class implements the
 * engine's handler interfaces and passes the matching sender method to `Send`, which calls it on
 * the listeners that implement that interface. The listener receives the sender as well as the
 * event data, so one panel can serve several senders and tell them apart.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/canvas/events/handlers.h"
#include "engine/reflect/event.h"
#include "ui/events/sender_interfaces.h"

namespace orbis {

/// Hands the pointer events of its object to other components, usually the panel.
class EventSender : public Component {
 public:
  // A listener already present is not added twice, so it hears each event once.
  void AddListener(Component& listener) {
    if (Find(listener) == listeners.end()) listeners.emplace_back(listener);
  }

  // Removing one that was never added does nothing.
  void RemoveListener(Component& listener) {
    if (const auto found = Find(listener); found != listeners.end()) listeners.erase(found);
  }

  /// One that lacks the event's interface is passed over. A change during an event counts from the next.
  std::vector<Ref<Component>> listeners;

 protected:
  // `Listener` is deduced from the method pointer, so the call also chooses the interface to look
  // for.
  template <class Listener>
  void Send(void (Listener::*method)(Component&, const PointerEventData&), const PointerEventData& data) {
    // Iterates over a copy, because a listener may add or remove listeners while handling the
    // event, which would invalidate the iterators of the original.
    for (const Ref<Component>& component : std::vector(listeners)) {
      // A null reference is skipped too, since `dynamic_cast` of null gives null.
      if (auto* listener = dynamic_cast<Listener*>(component.get())) (listener->*method)(*this, data);
    }
  }

 private:
  std::vector<Ref<Component>>::iterator Find(const Component& listener) {
    return std::find(listeners.begin(), listeners.end(), &listener);
  }
};

class ClickEventSender : public EventSender, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& data) override { Send(&IPointerClickSender::SendPointerClick, data); }
};

class DownEventSender : public EventSender, public IPointerDownHandler {
 public:
  void OnPointerDown(const PointerEventData& data) override { Send(&IPointerDownSender::SendPointerDown, data); }
};

class UpEventSender : public EventSender, public IPointerUpHandler {
 public:
  void OnPointerUp(const PointerEventData& data) override { Send(&IPointerUpSender::SendPointerUp, data); }
};

// One interface covers all three drag phases, so a listener that implements it hears begin, drag
// and end alike.
class DragEventSender : public EventSender, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(const PointerEventData& data) override { Send(&IDragEventSender::SendBeginDragEvent, data); }
  void OnDrag(const PointerEventData& data) override { Send(&IDragEventSender::SendDragEvent, data); }
  void OnEndDrag(const PointerEventData& data) override { Send(&IDragEventSender::SendEndDragEvent, data); }
};

/// Makes any graphic clickable, without the states of a button.
class EventTriggerPointerClick : public Component, public IPointerClickHandler {
 public:
  // Drops the event data; subscribers learn only that a click happened.
  void OnPointerClick(const PointerEventData&) override { onPointerClick.Invoke(); }

  Event<> onPointerClick;
};

}  // namespace orbis
