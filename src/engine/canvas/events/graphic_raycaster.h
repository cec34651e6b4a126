#pragma once

#include "engine/canvas/events/pointer_event_data.h"
#include "engine/canvas/ui_behaviour.h"

namespace orbis {

/// The pointer-hit tester: lets pointers hit the graphics below it, those of nested canvases too. Disabling it shuts
/// out all that is below it, whatever other testers are there.
class GraphicRaycaster : public UIBehaviour {
 public:
  /// Every graphic under a screen point that a tester lets be hit, front to back.
  static std::vector<RaycastResult> RaycastAll(Vector2 point);

 private:
  void Awake() override;
};

}  // namespace orbis
