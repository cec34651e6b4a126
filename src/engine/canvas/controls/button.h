#pragma once

#include "engine/canvas/controls/selectable.h"

namespace orbis {

/// A control that reports its clicks.
class Button : public Selectable, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData& data) override {
    if (RespondsTo(data)) onClick.Invoke();
  }

  Event<> onClick;
};

}  // namespace orbis
