#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/key_track.h"
#include "engine/scene/asset.h"

namespace orbis {

/// The keys of one property of one object below the animated one.
struct ClipCurve {
  static void Describe(TypeBuilder<ClipCurve>& type);

  /// Empty for the animated object itself.
  std::string path;
  std::string component = "Transform";
  /// A number, flag, vector, colour or rotation, or one part of it, as in "color.a". "active" is the object's own flag.
  std::string property;
  Interpolation interpolation = Interpolation::Linear;
  /// Each is a time and one to four numbers. A rotation is a quaternion, or three Euler angles, which may turn any
  /// amount.
  std::vector<std::vector<float>> keys;

  /// How many numbers a key has beside its time.
  size_t width() const { return keys.empty() ? 0 : keys[0].size() - 1; }
  const KeyTrack& track() const { return m_Track; }
  /// Makes the track from the keys; throws for keys that are out of order or differ in width.
  void Compile();

 private:
  KeyTrack m_Track;
};

/// A call that a clip makes as it passes a time, on the components of the animated object that have the method.
struct AnimationEvent {
  static void Describe(TypeBuilder<AnimationEvent>& type);

  float time = 0;
  std::string function;
  /// The argument, if there is one.
  std::optional<std::string> text;
  std::optional<double> number;
};

/// Values over time for an object and its descendants. Its curves must not change once it has been played.
class AnimationClip : public Asset {
 public:
  static void Describe(TypeBuilder<AnimationClip>& type);

  std::vector<ClipCurve> curves;
  /// In order of time.
  std::vector<AnimationEvent> events;
  bool loop = false;

  /// In seconds: as content says, or else up to the last key or event.
  float length() const { return m_Length; }
  /// To be called after the curves or events have been filled in.
  void Measure();

 private:
  std::optional<float> m_AuthoredLength;
  float m_Length = 0;
};

}  // namespace orbis
