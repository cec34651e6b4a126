#pragma once

#include <vector>

namespace orbis {

/// A point of a curve with the slopes on its two sides; an infinite slope makes a step.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// A smooth curve through keys in order of time, level before the first and after the last.
struct AnimationCurve {
  std::vector<Keyframe> keys;

  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
};

}  // namespace orbis
