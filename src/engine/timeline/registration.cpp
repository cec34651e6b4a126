/*
 * Enters the timeline's enums and classes into the type registry under their `Engine.` names.
 * Enums come with a table of their values, classes with the base they derive from. Bases that
 * belong to the timeline are added before the types that name them.
 */
#include "engine/timeline/registration.h"

#include "engine/reflect/type_builder.h"
#include "engine/timeline/activation_track.h"
#include "engine/timeline/animation_track.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"

namespace orbis {

void RegisterTimelineTypes(TypeRegistry& types) {
  // The strings are written out apart from the enumerators, so renaming one in C++ leaves its
  // registered name alone, and a new one needs a row of its own here.
  types.AddEnum<DirectorWrapMode>(
      "Engine.DirectorWrapMode",
      {{"None", DirectorWrapMode::None}, {"Hold", DirectorWrapMode::Hold}, {"Loop", DirectorWrapMode::Loop}});
  types.AddEnum<DirectorUpdateMode>("Engine.DirectorUpdateMode",
                                    {{"GameTime", DirectorUpdateMode::GameTime},
                                     {"UnscaledGameTime", DirectorUpdateMode::UnscaledGameTime},
                                     {"Manual", DirectorUpdateMode::Manual}});
  // `PlayableDirector::state` works this out from the graph's `IsPlaying`, so `Paused` also stands
  // for a director without a run.
  types.AddEnum<PlayState>("Engine.PlayState", {{"Paused", PlayState::Paused}, {"Playing", PlayState::Playing}});
  types.AddEnum<PostPlaybackState>("Engine.PostPlaybackState", {{"LeaveAsIs", PostPlaybackState::LeaveAsIs},
                                                                {"Active", PostPlaybackState::Active},
                                                                {"Inactive", PostPlaybackState::Inactive},
                                                                {"Revert", PostPlaybackState::Revert}});

  types.Add<Playable>("Engine.Playable");
  types.Add<PlayableBehaviour>("Engine.PlayableBehaviour");
  types.Add<PlayableGraph>("Engine.PlayableGraph");
  types.Add<PlayableBinding>("Engine.PlayableBinding");
  types.Add<ExposedReference>("Engine.ExposedReference");
  // `Component` here and `ScriptableObject` below are named as bases but not added by this
  // function.
  types.Add<PlayableDirector, Component>("Engine.PlayableDirector");

  types.Add<PlayableAsset, ScriptableObject>("Engine.PlayableAsset");
  types.Add<TimelineAsset, PlayableAsset>("Engine.TimelineAsset");
  types.Add<TimelineClip>("Engine.TimelineClip");
  // A track is itself a `PlayableAsset`, which lets it serve as the source of a binding and be
  // populated like the timeline.
  types.Add<TrackAsset, PlayableAsset>("Engine.TrackAsset");
  types.Add<PlayableTrack, TrackAsset>("Engine.PlayableTrack");
  types.Add<ActivationTrack, TrackAsset>("Engine.ActivationTrack");
  types.Add<AnimationTrack, TrackAsset>("Engine.AnimationTrack");
  types.Add<AnimationPlayableAsset, PlayableAsset>("Engine.AnimationPlayableAsset");
}

}  // namespace orbis
