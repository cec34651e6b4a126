/*
 * Changes single coordinates of a transform and converts between screen, rectangle and world
 * space. The position setters read the whole vector, replace one component and write it back,
 * because the transform takes its position as a whole. The Move functions build on the Set
 * functions.
 */
#include "core/scene/placement.h"

#include "engine/canvas/rect_transform_utility.h"

namespace orbis {
namespace {

// `axis` indexes the vector: 0 is x, 1 is y and 2 is z.
void SetLocalAxis(Transform& transform, int axis, float value) {
  Vector3 position = transform.localPosition();
  position[axis] = value;
  transform.SetLocalPosition(position);
}

}  // namespace

void SetLocalPositionX(Transform& t, float value) { SetLocalAxis(t, 0, value); }
void SetLocalPositionY(Transform& t, float value) { SetLocalAxis(t, 1, value); }
void SetLocalPositionZ(Transform& t, float value) { SetLocalAxis(t, 2, value); }

Vector2 SetAnchoredPositionX(RectTransform& rect, float value) {
  rect.SetAnchoredPosition({value, rect.anchoredPosition().y});
  // Read back from the rectangle, so the caller gets what it now holds.
  return rect.anchoredPosition();
}

Vector2 SetAnchoredPositionY(RectTransform& rect, float value) {
  rect.SetAnchoredPosition({rect.anchoredPosition().x, value});
  return rect.anchoredPosition();
}

Vector2 MoveAnchoredPositionX(RectTransform& rect, float value) {
  return SetAnchoredPositionX(rect, rect.anchoredPosition().x + value);
}

Vector2 MoveAnchoredPositionY(RectTransform& rect, float value) {
  return SetAnchoredPositionY(rect, rect.anchoredPosition().y + value);
}

bool ScreenPointHit(const RectTransform& rect, Vector2 screenPoint, const Camera* uiCamera, Vector2& localPoint) {
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, uiCamera);
  // A failed projection gives zero, which is also a valid local point; only the return value tells
  // them apart.
  localPoint = point.value_or(Vector2());
  return point.has_value();
}

Rect GetWorldRect(const RectTransform& rect) {
  const std::array<Vector3, 4> corners = rect.GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so these two alone fix a rectangle whose sides run
  // along the axes.
  return Rect::FromMinMax(corners[0], corners[2]);
}

}  // namespace orbis
