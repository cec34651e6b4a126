#pragma once

#include <optional>

#include "engine/reflect/type_info.h"
#include "engine/timeline/playable_asset.h"
#include "engine/timeline/span_index.h"

namespace orbis {

/// An asset's place on a track, in seconds.
struct TimelineClip {
  static void Describe(TypeBuilder<TimelineClip>& type);

  double start = 0;
  /// Without one, the asset's, or the default where that is endless.
  std::optional<double> authoredDuration;
  Ref<PlayableAsset> asset;

  double duration() const;
  double end() const { return start + duration(); }
  TimeSpan span() const { return {start, end()}; }
};

/// A row of clips, and the base of the kinds of track.
class TrackAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<TrackAsset>& type);

  /// In any order; they may overlap.
  std::vector<TimelineClip> clips;
  /// A muted track is left out of its timeline's runs, and of its length.
  bool muted = false;

  double duration() const override;
  void Populate(PlayableGraph& graph, SceneObject& owner) override;

 protected:
  /// The kind of asset that its clips may have; content with another is refused.
  virtual const TypeInfo& clipType() const;
  /// A behaviour for the track as a whole, which is processed after all clips and at the timeline's time; none by
  /// default.
  virtual BehaviourPtr CreateTrackMixer([[maybe_unused]] PlayableGraph& graph, [[maybe_unused]] SceneObject& owner) {
    return nullptr;
  }

 private:
  void CheckClips() const;
};

/// The track for clips that bring their own behaviour.
class PlayableTrack : public TrackAsset {};

/// A track that takes clips of one kind only.
template <class ClipAsset, class Base = PlayableTrack>
class TrackOf : public Base {
 protected:
  const TypeInfo& clipType() const override { return TypeOf<ClipAsset>(); }
};

}  // namespace orbis
