#pragma once

#include <unordered_map>

#include "engine/animation/animated_property.h"
#include "engine/animation/playhead.h"

namespace orbis {

/// Mixes clips, layer over layer, and writes the result to one object and its descendants. A property that the clips
/// leave alone goes back, once, to the value that it had before any drove it.
class Pose {
 public:
  /// Adds a clip to the open layer. A curve that finds nothing to drive is reported when the clip is first added.
  void Add(Transform& root, const Playhead& playhead, float weight);
  /// Lays what was added over the layers before, as much as its weights add up to.
  void EndLayer();
  /// Writes the layers and starts afresh.
  void Apply();

 private:
  struct Channel {
    AnimatedProperty property;
    Vector4 rest;
    Vector4 value;
    Vector4 layerValue{0};
    float layerWeight = 0;
    bool driven = false;
    bool wasDriven = false;
  };

  /// For each curve of the clip, its channel or -1.
  const std::vector<int>& ChannelsOf(Transform& root, const AnimationClip& clip);
  int ChannelOf(const AnimatedProperty& property);

  std::vector<Channel> m_Channels;
  std::unordered_map<int, std::vector<int>> m_ChannelsByClip;
};

}  // namespace orbis
