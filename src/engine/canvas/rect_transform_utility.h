#pragma once

#include "engine/canvas/rect_transform.h"

namespace orbis {

class Camera;

/// Between the screen and rectangles. The camera is the canvas's `eventCamera`: null for an overlay, whose world is the
/// screen's pixels.
class RectTransformUtility {
 public:
  static void Describe(TypeBuilder<RectTransformUtility>& type);

  /// Where the point's ray meets the rectangle's plane, inside the rectangle or not.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 point);
  /// The box around the corners of `rect`, in the space of `root`.
  static Bounds CalculateRelativeBounds(const Transform& root, const RectTransform& rect);
};

}  // namespace orbis
