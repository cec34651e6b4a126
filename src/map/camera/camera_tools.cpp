/*
 * Holds the geometry that the map cameras share, plus the removal of their event listeners.
 */
#include "map/camera/camera_tools.h"

#include "core/input/input_lock.h"
#include "engine/scene/transform.h"

namespace orbis {

bool IsInputLocked() { return InputLock::IsLocked(); }

Vector3 ClampIntoBox(const Ref<BoxCollider>& box, Vector3 position) {
  if (!box) return position;
  const Bounds bounds = box->bounds();
  return glm::max(glm::min(position, bounds.max()), bounds.min());
}

std::optional<Vector3> PointOnPlane(const Plane& plane, const Ray& ray) {
  const float distance = plane.Raycast(ray).value_or(0);
  return distance > 0 ? std::optional(ray.GetPoint(distance)) : std::nullopt;
}

Plane LevelPlane(float height) { return {kUp, -height}; }

std::optional<Vector3> ViewpointOver(Vector3 point, const Transform& eye, float height) {
  // Casts from the point backwards along the view, so there is no answer when that ray never
  // reaches the height, as with a level view.
  return PointOnPlane(LevelPlane(height), {point, -Normalized(eye.forward())});
}

Vector3 Heading(const Transform& eye) { return Normalized(glm::cross(eye.right(), kUp)); }

Quaternion BlendRotations(Quaternion from, Quaternion to, float t) {
  // A quaternion and its negative are the same rotation, but a negative dot would blend the long
  // way round.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(Lerp(from, to, t));
}

void EventBindings::Clear() {
  for (const auto& [listeners, id] : m_Bound) listeners->Remove(id);
  m_Bound.clear();
}

}  // namespace orbis
