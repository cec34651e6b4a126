/*
 * Searches a director's timeline for tracks and clip assets, reads and sets its bindings, and
 * waits for its run to end. The lookups by name and by kind share two search functions and differ
 * only in the Match they pass. One table of operations feeds both Describe and Extend, so an
 * operation added to it reaches scripts in both forms. CoAwaitRun is the waiting that WaitDone
 * builds on.
 */
#include "battle/timeline/control/timeline_extensions.h"

#include "core/objects/root_objects.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

using Match = std::function<bool(const PlayableAsset&)>;

Match Named(std::string_view name) {
  // Captures a view of the name, not a copy, so the match must not outlive the caller's string;
  // here it is used up within the lookup.
  return [name](const PlayableAsset& asset) { return asset.name() == name; };
}

Match OfKind(const TypeInfo& kind) {
  return [&kind](const PlayableAsset& asset) { return asset.type().IsA(kind); };
}

std::span<const Ref<TrackAsset>> TracksOf(const PlayableDirector& director) {
  const auto timeline = director.playableAsset().As<TimelineAsset>();
  // An asset that is not a timeline gives an empty span, so the searches find nothing and return
  // null without a case of their own.
  return timeline ? timeline->tracks : std::span<const Ref<TrackAsset>>();
}

Ref<TrackAsset> FindTrack(const PlayableDirector& director, const Match& matches) {
  for (const Ref<TrackAsset>& track : TracksOf(director)) {
    if (matches(*track)) return track;
  }
  return nullptr;
}

Ref<PlayableAsset> FindClipAsset(const PlayableDirector& director, const Match& matches) {
  for (const Ref<TrackAsset>& track : TracksOf(director)) {
    for (const TimelineClip& clip : track->clips) {
      // Clips without an asset are passed over. The order is track by track, then clip by clip
      // within the track.
      if (clip.asset && matches(*clip.asset)) return clip.asset;
    }
  }
  return nullptr;
}

/// Hands `add` each operation with its name for scripts.
template <class Add>
void ForEachOperation(const Add& add) {
  add("IsPlaying", &TimelineExtensions::IsPlaying);
  add("IsDone", &TimelineExtensions::IsDone);
  add("WaitDone", &TimelineExtensions::WaitDone);
  // A repeated name makes an overload: one takes the asset's name, the other its kind.
  add("GetTrack", &TimelineExtensions::GetTrack);
  add("GetTrack", &TimelineExtensions::GetTrackOfKind);
  add("GetPlayableAsset", &TimelineExtensions::GetPlayableAsset);
  add("GetPlayableAsset", &TimelineExtensions::GetPlayableAssetOfKind);
  add("SetGenericBinding", &TimelineExtensions::SetGenericBinding);
  add("GetGenericBinding", &TimelineExtensions::GetGenericBinding);
}

}  // namespace

void TimelineExtensions::Describe(TypeBuilder<TimelineExtensions>& type) {
  ForEachOperation([&](std::string_view name, auto operation) { type.Static(name, operation); });
}

void TimelineExtensions::Extend(TypeBuilder<PlayableDirector> director) {
  // As a method, an operation takes the director it is called on as its first parameter; in
  // Describe the same function is static and the director is passed.
  ForEachOperation([&](std::string_view name, auto operation) { director.Method(name, operation); });
}

// The first loop waits for a valid graph, the second for that graph to be done or no longer valid,
// as after a stop. The director is tested each frame because it may be destroyed meanwhile. For
// one that is never started, the wait lasts until it is gone.
Routine TimelineExtensions::CoAwaitRun(Ref<PlayableDirector> director) {
  while (director && !director->playableGraph()->IsValid()) co_await NextFrame();
  while (director && director->playableGraph()->IsValid() && !IsDone(*director)) co_await NextFrame();
}

void TimelineExtensions::WaitDone(Ref<PlayableDirector> director, LuaFunctionRef function) {
  // On the root, so that the call comes also when the director is gone.
  RootObjects::Root().transform().StartCoroutine(WaitDirectorDone(std::move(director), std::move(function)));
}

Routine TimelineExtensions::WaitDirectorDone(Ref<PlayableDirector> director, LuaFunctionRef function) {
  // Also reached when the director was null or destroyed, so the function cannot take the call as
  // a sign that the timeline played to its end.
  co_await CoAwaitRun(director);
  if (function) function.Call();
}

Ref<TrackAsset> TimelineExtensions::GetTrack(const PlayableDirector& director, std::string_view name) {
  return FindTrack(director, Named(name));
}

Ref<TrackAsset> TimelineExtensions::GetTrackOfKind(const PlayableDirector& director, const TypeInfo& kind) {
  return FindTrack(director, OfKind(kind));
}

Ref<PlayableAsset> TimelineExtensions::GetPlayableAsset(const PlayableDirector& director, std::string_view name) {
  return FindClipAsset(director, Named(name));
}

Ref<PlayableAsset> TimelineExtensions::GetPlayableAssetOfKind(const PlayableDirector& director, const TypeInfo& kind) {
  return FindClipAsset(director, OfKind(kind));
}

void TimelineExtensions::SetGenericBinding(PlayableDirector& director, std::string_view streamName,
                                           Ref<Object> object) {
  for (const PlayableBinding& output : director.outputs()) {
    // Goes on after a match: with two outputs named "Hero" both are bound, while GetGenericBinding
    // reads only the first.
    if (output.streamName == streamName) director.SetGenericBinding(*output.sourceObject, object);
  }
}

Ref<Object> TimelineExtensions::GetGenericBinding(const PlayableDirector& director, std::string_view streamName) {
  for (const PlayableBinding& output : director.outputs()) {
    if (output.streamName == streamName) return director.GetGenericBinding(*output.sourceObject);
  }
  return nullptr;
}

}  // namespace orbis
