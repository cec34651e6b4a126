#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/reflect/event.h"

namespace orbis {

/// Takes a click and lets the button or toggle beneath have it too, as the veil of a tutorial or a tooltip does.
class ClickEventPasser : public Component, public IPointerClickHandler, public IDragHandler {
 public:
  void OnPointerClick(const PointerEventData& data) override;
  void OnDrag(const PointerEventData&) override { OnDragEvent.Invoke(); }

  /// After every click, passed on or not.
  Event<> OnPassEvent;
  /// What lay beneath the last click that had anything beneath it.
  Ref<SceneObject> goEvent;
  Event<> OnDragEvent;

 private:
  bool m_Passing = false;
};

}  // namespace orbis
