#pragma once

#include "engine/base/error.h"
#include "engine/canvas/events/pointer_event_data.h"
#include "engine/input/keys.h"
#include "engine/scene/scene_object.h"

// A component hears the interface's events by deriving from these, after its component base. An event goes to the
// nearest object at or above the hit element that has an enabled handler for it, and there to every such handler.
namespace orbis {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// Also called early, when another object's drag takes the pointer away.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// The pointer came up over the object that it went down on.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// The pointer went down on the object that its drag would go to.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

/// The object that has this one gets the other drag events too.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEventData& data) = 0;
};

/// Lets the object be the selected one, which has the keyboard.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual void OnKeystroke([[maybe_unused]] const Keystroke& keystroke) {}
};

/// The nearest object at or above `object` that has an enabled `Handler`, or null.
template <class Handler>
SceneObject* FindEventHandler(SceneObject* object) {
  for (Transform* at = object ? &object->transform() : nullptr; at; at = at->parent()) {
    for (Component* component : at->object().components()) {
      if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component)) return &at->object();
    }
  }
  return nullptr;
}

/// Calls each enabled handler on the object, which may be null: `SendEvent(object, &IDragHandler::OnDrag, data)`. An
/// error in one is reported and the rest still hear the event.
template <class Handler, class... Parameters, class... Arguments>
void SendEvent(const Ref<SceneObject>& object, void (Handler::*method)(Parameters...), Arguments&... arguments) {
  if (!object) return;
  for (Component* component : std::vector(object->components())) {
    auto* handler = component->isActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
    if (handler) Guarded([&] { (handler->*method)(arguments...); });
  }
}

}  // namespace orbis
