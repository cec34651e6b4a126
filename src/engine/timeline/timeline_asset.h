#pragma once

#include "engine/timeline/track_asset.h"

namespace orbis {

/// Tracks that play side by side.
class TimelineAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<TimelineAsset>& type);

  /// None is null.
  std::vector<Ref<TrackAsset>> tracks;
  /// Without one, it ends with its last clip.
  std::optional<double> fixedDuration;

  double duration() const override;
  /// One for each track, under the track's name.
  std::vector<PlayableBinding> outputs() override;
  void Populate(PlayableGraph& graph, SceneObject& owner) override;

 private:
  void Check() const;
};

}  // namespace orbis
