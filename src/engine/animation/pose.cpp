/*
 * Blends clips into channels, one for each distinct property. Add gathers a weighted average in
 * `layerValue`, EndLayer lays it over `value`, and Apply writes `value` and resets it to `rest`.
 * Each layer must be closed by EndLayer before the next is added, and Apply comes after the last.
 */
#include "engine/animation/pose.h"

#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/transform.h"

namespace orbis {
namespace {

Vector4 Sample(const ClipCurve& curve, float time, bool isRotation) {
  // Three numbers are Euler angles, interpolated as plain numbers and converted afterwards.
  const bool isEuler = isRotation && curve.width() == 3;
  const Vector4 sample = curve.track().Sample(time, isRotation && !isEuler);
  return isEuler ? ToVector4(FromEuler(Vector3(sample))) : sample;
}

}  // namespace

void Pose::Add(Transform& root, const Playhead& playhead, float weight) {
  if (!playhead.clip || !(weight > 0)) return;
  const AnimationClip& clip = *playhead.clip;
  const std::vector<int>& channels = ChannelsOf(root, clip);
  const float time = playhead.localTime();
  for (size_t curve = 0; curve < channels.size(); ++curve) {
    if (channels[curve] < 0) continue;
    Channel& channel = m_Channels[channels[curve]];
    const bool isRotation = channel.property.isRotation();
    channel.layerWeight += weight;
    // Keeps a running average: weights 0.25 and 0.75 blend by 0.25 / 0.25 = 1, then by 0.75 / 1.
    // The first fraction of 1 replaces whatever an earlier layer left behind.
    channel.layerValue = Blend(channel.layerValue, Sample(clip.curves[curve], time, isRotation),
                               weight / channel.layerWeight, isRotation);
  }
}

void Pose::EndLayer() {
  for (Channel& channel : m_Channels) {
    const float weight = std::exchange(channel.layerWeight, 0);
    if (weight == 0) continue;
    channel.value = Blend(channel.value, channel.layerValue, weight, channel.property.isRotation());
    channel.driven = true;
  }
}

void Pose::Apply() {
  for (Channel& channel : m_Channels) {
    // `wasDriven` grants one more write after the driving stops, and by then `value` is `rest`.
    const bool due = channel.driven || channel.wasDriven;
    const Vector4 value = std::exchange(channel.value, channel.rest);
    channel.wasDriven = std::exchange(channel.driven, false);
    if (due) Guarded([&] { channel.property.Write(value); });
  }
}

const std::vector<int>& Pose::ChannelsOf(Transform& root, const AnimationClip& clip) {
  std::vector<int>& channels = m_ChannelsByClip[clip.id()];
  while (channels.size() < clip.curves.size()) {
    try {
      channels.push_back(ChannelOf(AnimatedProperty(root, clip.curves[channels.size()])));
    } catch (const Error& error) {
      // Holds the curve's place, so later curves keep their index and this one is not tried or
      // reported again.
      channels.push_back(-1);
      Console::Warning(fmt::format("the clip \"{}\" on \"{}\": {}", clip.name(), root.path(), error.what()));
    }
  }
  return channels;
}

int Pose::ChannelOf(const AnimatedProperty& property) {
  for (size_t index = 0; index < m_Channels.size(); ++index) {
    if (m_Channels[index].property == property) return static_cast<int>(index);
  }
  // Read before this pose first writes the property, so that `rest` is the value to go back to.
  const Vector4 rest = property.Read();
  m_Channels.push_back({property, rest, rest});
  return static_cast<int>(m_Channels.size()) - 1;
}

}  // namespace orbis
