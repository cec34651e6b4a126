/*
 * Samples keyed values: a binary search finds the keys around a time, and Blend mixes them by the
 * fraction between.
 */
#include "engine/animation/key_track.h"

#include <algorithm>

namespace orbis {

Vector4 KeyTrack::Sample(float time, bool isRotation) const {
  if (keys.empty()) return Vector4(0);
  // Finds the first key later than `time`, so of several keys at one time the last counts, and
  // `to` is later than `from`.
  const auto to = std::partition_point(keys.begin(), keys.end(), [&](const TrackKey& key) { return key.time <= time; });
  if (to == keys.begin()) return keys.front().value;
  if (to == keys.end()) return keys.back().value;

  const TrackKey& from = *(to - 1);
  if (interpolation == Interpolation::Step) return from.value;
  const float t = InverseLerp(from.time, to->time, time);
  return Blend(from.value, to->value, interpolation == Interpolation::Smooth ? t * t * (3 - 2 * t) : t, isRotation);
}

Vector4 Blend(Vector4 from, Vector4 to, float t, bool isRotation) {
  if (t >= 1) return to;
  if (!isRotation) return Lerp(from, to, t);
  return ToVector4(glm::normalize(glm::slerp(ToQuaternion(from), ToQuaternion(to), Clamp01(t))));
}

}  // namespace orbis
