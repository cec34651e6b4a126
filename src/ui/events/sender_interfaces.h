/*
 * Abstract interfaces that carry a click, a press, a release or a drag to a component, each call
 * naming the sending component and the pointer data. A listener implements just the interfaces it
 * wants.
 */
#pragma once

// What a component implements to be among the listeners of the senders in "event_senders.h".
namespace orbis {

class Component;
struct PointerEventData;

class IPointerClickSender {
 public:
  virtual ~IPointerClickSender() = default;
  virtual void SendPointerClick(Component& sender, const PointerEventData& data) = 0;
};

class IPointerDownSender {
 public:
  virtual ~IPointerDownSender() = default;
  virtual void SendPointerDown(Component& sender, const PointerEventData& data) = 0;
};

class IPointerUpSender {
 public:
  virtual ~IPointerUpSender() = default;
  virtual void SendPointerUp(Component& sender, const PointerEventData& data) = 0;
};

// The three stages of a drag come together: each is pure, so a listener that wants one of them
// must define them all.
class IDragEventSender {
 public:
  virtual ~IDragEventSender() = default;
  virtual void SendBeginDragEvent(Component& sender, const PointerEventData& data) = 0;
  virtual void SendDragEvent(Component& sender, const PointerEventData& data) = 0;
  virtual void SendEndDragEvent(Component& sender, const PointerEventData& data) = 0;
};

}  // namespace orbis
