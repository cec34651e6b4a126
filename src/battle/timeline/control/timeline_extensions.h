#pragma once

#include "engine/script/lua_value.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"

namespace orbis {

/// Operations on any director; scripts call them as the director's own methods.
class TimelineExtensions {
 public:
  static void Describe(TypeBuilder<TimelineExtensions>& type);
  static void Extend(TypeBuilder<PlayableDirector> director);

  static bool IsPlaying(const PlayableDirector& director) { return director.playableGraph()->IsPlaying(); }
  static bool IsDone(const PlayableDirector& director) { return director.playableGraph()->IsDone(); }

  /// Waits for the director to have a run, then for that run to be done or stopped; ends at once when there is no
  /// director.
  static Routine CoAwaitRun(Ref<PlayableDirector> director);
  /// Calls the function after `CoAwaitRun`, from the application root.
  static void WaitDone(Ref<PlayableDirector> director, LuaFunctionRef function);
  static Routine WaitDirectorDone(Ref<PlayableDirector> director, LuaFunctionRef function);

  // The first that matches, in the timeline's order. Null when none does, or the director's asset is no timeline.
  static Ref<TrackAsset> GetTrack(const PlayableDirector& director, std::string_view name);
  static Ref<TrackAsset> GetTrackOfKind(const PlayableDirector& director, const TypeInfo& kind);
  static Ref<PlayableAsset> GetPlayableAsset(const PlayableDirector& director, std::string_view name);
  static Ref<PlayableAsset> GetPlayableAssetOfKind(const PlayableDirector& director, const TypeInfo& kind);

  /// Binds every output of that name.
  static void SetGenericBinding(PlayableDirector& director, std::string_view streamName, Ref<Object> object);
  /// That of the first output of that name.
  static Ref<Object> GetGenericBinding(const PlayableDirector& director, std::string_view streamName);
};

}  // namespace orbis
