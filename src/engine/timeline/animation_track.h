#pragma once

#include "engine/animation/playhead.h"
#include "engine/timeline/track_asset.h"

namespace orbis {

/// An animation clip on a timeline.
class AnimationPlayableAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<AnimationPlayableAsset>& type);

  Ref<AnimationClip> clip;
  float speed = 1;
  /// Without a value, as the clip says.
  std::optional<bool> loop;

  double duration() const override;
  /// `time` counts from the start of its clip on the timeline.
  Playhead PlayheadAt(double time) const;
};

/// Poses its bound object, in place of that object's animator for as long as the run lasts. Clips that overlap fade
/// from one into the other, and a gap holds the pose before it.
class AnimationTrack : public TrackOf<AnimationPlayableAsset, TrackAsset> {
 public:
  void Populate(PlayableGraph& graph, SceneObject& owner) override;
};

}  // namespace orbis
