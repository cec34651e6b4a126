/*
 * Combines tracks into one asset: its length, its bindings and the filling of a graph all come
 * from walking the track list. `Check` runs after reading and refuses null tracks.
 */
#include "engine/timeline/timeline_asset.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void TimelineAsset::Describe(TypeBuilder<TimelineAsset>& type) {
  type.Stored("duration", &TimelineAsset::fixedDuration)
      .Stored("tracks", &TimelineAsset::tracks)
      .ReadOnly("tracks", &TimelineAsset::tracks)
      .AfterRead(&TimelineAsset::Check);
}

double TimelineAsset::duration() const {
  if (fixedDuration) return *fixedDuration;
  // Stays 0 without tracks or when all are muted.
  double end = 0;
  for (const Ref<TrackAsset>& track : tracks) {
    // Relies on no track being null.
    if (!track->muted) end = std::max(end, track->duration());
  }
  return end;
}

std::vector<PlayableBinding> TimelineAsset::outputs() {
  std::vector<PlayableBinding> bindings;
  // Muted tracks are listed too, although `Populate` skips them.
  for (const Ref<TrackAsset>& track : tracks) bindings.push_back({track->name(), track});
  return bindings;
}

void TimelineAsset::Populate(PlayableGraph& graph, SceneObject& owner) {
  for (const Ref<TrackAsset>& track : tracks) {
    if (track && !track->muted) track->Populate(graph, owner);
  }
}

void TimelineAsset::Check() const {
  // Without a fixed duration the 0 passes, so the optional is read only when it holds a value.
  if (fixedDuration.value_or(0) < 0) throw Error("a timeline cannot last {}", *fixedDuration);
  for (const Ref<TrackAsset>& track : tracks) {
    if (!track) throw Error("a track is null");
  }
}

}  // namespace orbis
