/*
 * Builds curves of two keys and evaluates curves by cubic Hermite interpolation between
 * neighbouring keys.
 */
#include "engine/base/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace orbis {

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  // Two keys at the same time would divide by zero.
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
  // The slopes stay 0, which makes the curve level at both ends.
  return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Finds the first key later than `time`, which needs the keys in order. On a key's exact time
  // that key begins the span, so the span is longer than 0.
  const auto next =
      std::partition_point(keys.begin(), keys.end(), [&](const Keyframe& key) { return key.time <= time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& from = *(next - 1);
  if (!std::isfinite(from.outTangent) || !std::isfinite(next->inTangent)) return from.value;
  // In double precision, so that a straight curve answers exactly what a threshold is compared with.
  const double span = next->time - from.time;
  const double t = (time - from.time) / span;
  const double rest = 1 - t;
  // From (0, 0) to (2, 10) at time 0.5, t is 0.25 and the first part gives 1.5625. Level slopes
  // add nothing; slopes of 5 add 0.9375, which makes the 2.5 of a straight line.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.outTangent * rest - next->inTangent * t);
}

}  // namespace orbis
