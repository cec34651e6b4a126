#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/maths.h"

namespace orbis {

/// Cuts lists of flat triangles, three indices each, along a line given by a point and an angle in radians.
class MathUtility {
 public:
  using Points = std::vector<Vector2>;
  using Triangles = std::vector<uint32_t>;

  /// Positive when the point lies to the left of the axis through `offset`.
  static float Cross(Vector2 axis, Vector2 point, Vector2 offset = {}) {
    return axis.x * (point.y - offset.y) - axis.y * (point.x - offset.x);
  }

  /// Cuts in place; the points where edges cross the line are added to `uvs`.
  static void NewLineCut(Points& uvs, Triangles& triangles, Vector2 linePoint, float angle);
  /// Answers the pieces as a new list; with `predict`, only those whose centre it accepts.
  static Triangles LineCut(Points& uvs, const Triangles& triangles, Vector2 start, float angle,
                           const std::function<bool(Vector2)>& predict = {});
};

}  // namespace orbis
