#pragma once

#include <optional>

#include "engine/base/maths.h"

namespace orbis {

/// An upright rectangle from its lower left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {xMax(), yMax()}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return min() + size() / 2.0f; }

  /// The left and lower edges belong to the rectangle, the other two do not.
  bool Contains(Vector2 point) const { return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax(); }
  bool Overlaps(const Rect& other) const {
    return other.xMax() > x && other.x < xMax() && other.yMax() > y && other.y < yMax();
  }
  bool operator==(const Rect&) const = default;
};

/// A half line; `direction` has length 1.
struct Ray {
  Vector3 origin;
  Vector3 direction = kForward;

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A box along the axes; `extents` is half its size.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }

  bool Contains(Vector3 point) const;
  bool Intersects(const Bounds& other) const;
  void Encapsulate(Vector3 point);
  /// The box around this one after `matrix` has moved it.
  Bounds Transformed(const Matrix4& matrix) const;
  /// How far along the ray it enters the box; 0 from inside.
  std::optional<float> Raycast(const Ray& ray) const;
  bool operator==(const Bounds&) const = default;
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
  Vector3 normal = kUp;
  float distance = 0;

  static Plane FromPoint(Vector3 normal, Vector3 point);

  /// Positive on the side that the normal points to.
  float GetDistanceToPoint(Vector3 point) const { return glm::dot(normal, point) + distance; }
  /// How far along the ray it meets the plane; nothing when it runs beside it or away from it.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace orbis
