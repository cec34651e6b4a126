#pragma once

#include "support/panel_test.h"

namespace orbis {

/// JSON for a rectangle of that size, centred in its parent unless `anchor` (its own pivot too) says otherwise.
inline std::string Place(float width, float height, std::string_view anchor = "[0.5, 0.5]", float x = 0, float y = 0) {
  return fmt::format(R"({{"type": "RectTransform", "anchorMin": {0}, "anchorMax": {0}, "pivot": {0},
    "sizeDelta": [{1}, {2}], "anchoredPosition": [{3}, {4}]}})",
                     anchor, width, height, x, y);
}

/// A running game with panels, and hands that find controls through the scripts.
class ListTest : public PanelTest {
 protected:
  /// The screen point at the centre of the rectangle that the Lua expression gives.
  Vector2 ScreenPoint(const std::string& expression) {
    const Ref<Transform> at = Lua<Ref<Transform>>("return " + expression);
    const RectTransform& rect = *RectTransform::Of(at.get());
    const Vector3 point = rect.TransformPoint({rect.rect().center(), 0});
    const Camera* camera = Canvas::Above(at.get())->eventCamera();
    return camera ? camera->WorldToScreenPoint(point) : Vector2(point);
  }

  /// Screen pixels to a unit of the panels' canvas.
  float Scale() { return Canvas::Above(root().UIRoot().get())->scaleFactor(); }

  /// Presses at the centre of what `expression` gives, moves by `units` of the canvas over `frames`, and lets go at
  /// once (a flick) or after the finger has rested (`rest`).
  void DragBy(const std::string& expression, Vector2 units, int frames = 10, bool rest = true) {
    const Vector2 from = ScreenPoint(expression);
    player.Press(from);
    player.Move(from + units * Scale(), frames);
    if (rest) Step(30);
    player.Release();
  }
};

}  // namespace orbis
