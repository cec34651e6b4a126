/*
 * Turns the keys of a clip's curves, as read from content, into tracks and works out how long the
 * clip lasts. Compile has to run on the curves before Measure runs on the clip, since Measure
 * takes the end times from the compiled tracks.
 */
#include "engine/animation/animation_clip.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void ClipCurve::Describe(TypeBuilder<ClipCurve>& type) {
  type.Stored("path", &ClipCurve::path)
      .Stored("component", &ClipCurve::component)
      .Stored("property", &ClipCurve::property)
      .Stored("interpolation", &ClipCurve::interpolation)
      .Stored("keys", &ClipCurve::keys)
      .AfterRead(&ClipCurve::Compile)
      .NotExported();
}

void ClipCurve::Compile() {
  m_Track = {{}, interpolation};
  if (keys.empty()) throw Error("\"{}\" has no keys", property);
  for (const std::vector<float>& numbers : keys) {
    if (numbers.size() < 2 || numbers.size() > 5 || numbers.size() != keys[0].size()) {
      throw Error("every key of \"{}\" must be a time and the same count of numbers, from one to four", property);
    }
    // Two keys may share a time, but none may go back. The finiteness test is needed because NaN
    // would pass the comparison.
    if (!std::isfinite(numbers[0]) || numbers[0] < m_Track.endTime()) {
      throw Error("the keys of \"{}\" must be in order of time, from 0", property);
    }
    TrackKey& key = m_Track.keys.emplace_back();
    key.time = numbers[0];
    for (size_t part = 0; part < width(); ++part) key.value[part] = numbers[part + 1];
  }
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
  type.Stored("time", &AnimationEvent::time)
      .Stored("function", &AnimationEvent::function)
      .Stored("text", &AnimationEvent::text)
      .Stored("number", &AnimationEvent::number)
      .NotExported();
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
  type.Stored("length", &AnimationClip::m_AuthoredLength)
      .Field("loop", &AnimationClip::loop)
      .Stored("curves", &AnimationClip::curves)
      .Stored("events", &AnimationClip::events)
      .Property("length", &AnimationClip::length)
      .AfterRead(&AnimationClip::Measure);
}

void AnimationClip::Measure() {
  // The stable sort keeps events of equal time in their given order, and puts the latest at the
  // back for the next line.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  float end = events.empty() ? 0 : events.back().time;
  for (const ClipCurve& curve : curves) end = std::max(end, curve.track().endTime());
  // An authored length wins even if it is shorter: with a last key at 1.2 and an event at 1.5 the
  // clip lasts 1.5, or 1 if content says 1.
  m_Length = m_AuthoredLength.value_or(end);
  if (!std::isfinite(m_Length) || m_Length < 0) throw Error("a clip cannot last {}", m_Length);
}

}  // namespace orbis
