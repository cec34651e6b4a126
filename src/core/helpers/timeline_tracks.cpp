/*
 * Looks up a timeline track by name and binds an animator to it on the director.
 */
#include "core/helpers/timeline_tracks.h"

#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"

namespace orbis {

void BindTimelineTrack(PlayableDirector& director, std::string_view trackName, Ref<Animator> animator) {
  const auto timeline = director.playableAsset().As<TimelineAsset>();
  if (!timeline) throw Error("the director \"{}\" has no timeline", director.name());
  for (const Ref<TrackAsset>& track : timeline->tracks) {
    // Null entries are skipped, and returning here leaves later tracks of the same name as they
    // were.
    if (track && track->name() == trackName) return director.SetGenericBinding(*track, animator);
  }
}

}  // namespace orbis
