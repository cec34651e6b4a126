/*
 * Turns a track's authored clips into behaviours of a graph. `CheckClips` vets the clips after
 * reading, and `Populate` later hands the graph a factory for each clip with an asset, then one
 * for the mixer.
 */
#include "engine/timeline/track_asset.h"

#include "engine/reflect/type_builder.h"
#include "engine/timeline/playable_graph.h"

namespace orbis {

void TimelineClip::Describe(TypeBuilder<TimelineClip>& type) {
  type.Stored("start", &TimelineClip::start)
      .Stored("duration", &TimelineClip::authoredDuration)
      .Stored("asset", &TimelineClip::asset)
      .ReadOnly("start", &TimelineClip::start)
      .ReadOnly("asset", &TimelineClip::asset)
      .Property("duration", &TimelineClip::duration);
}

double TimelineClip::duration() const {
  if (authoredDuration) return *authoredDuration;
  // An asset of 3 seconds gives 3; an endless one, or no asset, gives the default.
  return asset && std::isfinite(asset->duration()) ? asset->duration() : kDefaultClipDuration;
}

void TrackAsset::Describe(TypeBuilder<TrackAsset>& type) {
  type.Stored("clips", &TrackAsset::clips)
      .Field("muted", &TrackAsset::muted)
      .ReadOnly("clips", &TrackAsset::clips)
      .AfterRead(&TrackAsset::CheckClips);
}

double TrackAsset::duration() const {
  // Clips may lie in any order, so the last in the list need not end last.
  double end = 0;
  for (const TimelineClip& clip : clips) end = std::max(end, clip.end());
  return end;
}

void TrackAsset::Populate(PlayableGraph& graph, SceneObject& owner) {
  for (const TimelineClip& clip : clips) {
    // A clip without an asset makes no behaviour but still counts towards the track's length.
    // Capturing by reference works because `AddClip` calls the factory before it returns.
    if (clip.asset) graph.AddClip(clip.span(), [&] { return clip.asset->CreatePlayable(graph, owner); });
  }
  // The default mixer is null, which the graph leaves out.
  graph.AddMixer([&] { return CreateTrackMixer(graph, owner); });
}

const TypeInfo& TrackAsset::clipType() const { return TypeOf<PlayableAsset>(); }

void TrackAsset::CheckClips() const {
  for (const TimelineClip& clip : clips) {
    if (!std::isfinite(clip.start) || clip.start < 0 || clip.duration() < 0) {
      throw Error("track \"{}\": a clip cannot start at {} and last {}", name(), clip.start, clip.duration());
    }
    // Assets of a derived type pass as well.
    if (clip.asset && !clip.asset->type().IsA(clipType())) {
      throw Error("track \"{}\" takes a {}, not a {}", name(), clipType().name, clip.asset->type().name);
    }
  }
}

}  // namespace orbis
