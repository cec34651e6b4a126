#pragma once

#include "engine/base/maths.h"

namespace orbis {

/// A cubic curve from `p0` to `p3`.
struct Bezier {
  Vector3 p0;
  Vector3 p1;
  Vector3 p2;
  Vector3 p3;
  /// How far a tween has come along the curve.
  float t = 0;

  /// The parameter is clamped to 0..1.
  Vector3 GetPointAtTime(float time) const { return CalculateBezierPoint(Clamp01(time), p0, p1, p2, p3); }

  static Vector3 CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const float a = 1 - t;
    return a * (a * a) * p0 + a * a * 3 * t * p1 + t * t * (a * 3) * p2 + t * t * t * p3;
  }
};

}  // namespace orbis
