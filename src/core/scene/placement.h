#pragma once

#include "engine/base/geometry.h"

namespace orbis {

class Camera;
class RectTransform;
class Transform;

void SetLocalPositionX(Transform& t, float value);
void SetLocalPositionY(Transform& t, float value);
void SetLocalPositionZ(Transform& t, float value);

// These four answer the new anchored position.
Vector2 SetAnchoredPositionX(RectTransform& rect, float value);
Vector2 SetAnchoredPositionY(RectTransform& rect, float value);
Vector2 MoveAnchoredPositionX(RectTransform& rect, float value);
Vector2 MoveAnchoredPositionY(RectTransform& rect, float value);

/// Whether the point can be projected into the rectangle's plane, inside the rectangle or not. An overlay canvas has no
/// camera.
bool ScreenPointHit(const RectTransform& rect, Vector2 screenPoint, const Camera* uiCamera, Vector2& localPoint);
inline bool ScreenPointHit(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint) {
  return ScreenPointHit(rect, screenPoint, nullptr, localPoint);
}
/// From the lower left corner to the upper right one.
Rect GetWorldRect(const RectTransform& rect);

}  // namespace orbis
