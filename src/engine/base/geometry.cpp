/*
 * Tests boxes and planes against points, boxes and rays. Contains is an overlap test with a box of
 * no size, so touching a face counts as inside. The ray casts return a distance, or nothing for a
 * miss.
 */
#include "engine/base/geometry.h"

namespace orbis {

bool Bounds::Contains(Vector3 point) const { return Intersects({point, {}}); }

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
}

void Bounds::Encapsulate(Vector3 point) { *this = FromMinMax(glm::min(min(), point), glm::max(max(), point)); }

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Vector3 reach;
  // A column is where the matrix sends that axis. Sizes add up without sign: a quarter turn about
  // z takes extents (1, 2, 3) to (2, 1, 3).
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * extents[axis];
  return {MultiplyPoint(matrix, center), reach};
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
  // Starting at 0 makes a box behind the ray a miss: with offset -5, extent 1 and direction 1,
  // leave ends at -4.
  float enter = 0;
  float leave = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = center[axis] - ray.origin[axis];
    if (ray.direction[axis] == 0) {
      if (std::abs(offset) > extents[axis]) return std::nullopt;
      continue;
    }
    const float a = (offset - extents[axis]) / ray.direction[axis];
    const float b = (offset + extents[axis]) / ray.direction[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

Plane Plane::FromPoint(Vector3 normal, Vector3 point) {
  normal = Normalized(normal);
  return {normal, -glm::dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  if (std::abs(approach) < 1e-7f) return std::nullopt;
  const float along = -GetDistanceToPoint(ray.origin) / approach;
  return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace orbis
