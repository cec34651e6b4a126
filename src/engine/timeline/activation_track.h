#pragma once

#include "engine/timeline/track_asset.h"

namespace orbis {

/// What becomes of an activation track's object when the run ends.
enum class PostPlaybackState { LeaveAsIs, Active, Inactive, Revert };

/// Keeps its bound object active during its clips, which need no asset, and inactive between them.
class ActivationTrack : public TrackAsset {
 public:
  static void Describe(TypeBuilder<ActivationTrack>& type);

  PostPlaybackState postPlaybackState = PostPlaybackState::LeaveAsIs;

 private:
  BehaviourPtr CreateTrackMixer(PlayableGraph& graph, SceneObject& owner) override;
};

}  // namespace orbis
