#pragma once

#include <vector>

#include "engine/base/maths.h"

namespace orbis {

/// How a value gets from one key to the next.
enum class Interpolation {
  Linear,
  /// Holds each key until the next.
  Step,
  /// Eases out of each key and into the next.
  Smooth,
};

/// A value of up to four numbers at a time.
struct TrackKey {
  float time = 0;
  Vector4 value{0};
};

/// A value over time: keys in order of time, level before the first and after the last.
struct KeyTrack {
  std::vector<TrackKey> keys;
  Interpolation interpolation = Interpolation::Linear;

  float endTime() const { return keys.empty() ? 0 : keys.back().time; }
  /// Zero for a track without keys. Rotations are quaternions, as x, y, z, w.
  Vector4 Sample(float time, bool isRotation) const;
};

inline Quaternion ToQuaternion(Vector4 value) { return Quaternion(value.w, value.x, value.y, value.z); }
inline Vector4 ToVector4(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }

/// A straight blend, or for rotations the shortest turn.
Vector4 Blend(Vector4 from, Vector4 to, float t, bool isRotation);

}  // namespace orbis
