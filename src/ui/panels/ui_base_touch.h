#pragma once

#include "engine/canvas/events/handlers.h"
#include "ui/panels/ui_base.h"

namespace orbis {

/// A panel that knows whether a pointer is pressed on it.
class UIBaseTouch : public UIBase, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool isTouched() const { return m_bFirstTouch; }

  void OnPointerDown(const PointerEventData&) override { m_bFirstTouch = true; }
  void OnPointerUp(const PointerEventData&) override { m_bFirstTouch = false; }

 private:
  bool m_bFirstTouch = false;
};

}  // namespace orbis
