/*
 * Keeps a dictionary of directors by name and a list of those it has started. Starting goes
 * through the dictionary and appends to the list, and a coroutine for each start waits for the run
 * to end, takes the director off the list and calls the script's function. Stop, StopAll and
 * PlayToEnd work on the list, so they do not touch a director that was started elsewhere. The two
 * small components below tie a director to its TimelineBehaviour and give it a random starting
 * point.
 */
#include "battle/timeline/control/timeline_behaviour.h"

#include "battle/timeline/control/timeline_extensions.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void TimelineBehaviour::Describe(TypeBuilder<TimelineBehaviour>& type) {
  // AddDirectors and AddDirector share one name for scripts and differ by argument: without one
  // the timelines object is scanned, with a director just that one is added.
  type.Stored("_transformDictionary", &TimelineBehaviour::m_TransformDictionary)
      .Stored("_playableDictionary", &TimelineBehaviour::m_PlayableDictionary)
      .Field("_timelinesObject", &TimelineBehaviour::m_TimelinesObject)
      .ReadOnly("TransformDictionary", &TimelineBehaviour::m_TransformDictionary)
      .Property("PlayableDictionary", &TimelineBehaviour::m_PlayableDictionary)
      .Method("Play", &TimelineBehaviour::Play)
      .Method("PlayAndEndCall", &TimelineBehaviour::PlayAndEndCall)
      .Method("Pause", &TimelineBehaviour::Pause)
      .Method("Resume", &TimelineBehaviour::Resume)
      .Method("Stop", &TimelineBehaviour::Stop)
      .Method("StopAll", &TimelineBehaviour::StopAll)
      .Method("PlayToEnd", &TimelineBehaviour::PlayToEnd)
      .Method("GetDirector", &TimelineBehaviour::GetDirector)
      .Method("GetPlayingDirector", &TimelineBehaviour::GetPlayingDirector)
      .Method("IsContainDirector", &TimelineBehaviour::IsContainDirector)
      .Method("AddDirector", &TimelineBehaviour::AddDirectors)
      .Method("AddDirector", &TimelineBehaviour::AddDirector);
}

Ref<PlayableDirector> TimelineBehaviour::PlayAndEndCall(std::string_view name, LuaFunctionRef function) {
  const Ref<PlayableDirector> director = GetActiveDirector(name);
  if (!director) return nullptr;
  // A clip's callback may destroy the director, which then stays readable until the frame ends.
  PlayableDirector& started = *director;
  // Stopped first, so that Play begins a new run instead of carrying on with the present one.
  if (TimelineExtensions::IsPlaying(started)) started.Stop();
  started.Play();
  // Taking out the old entry before appending keeps one entry for each director, ordered by latest
  // start: with A and B listed, playing A again gives B, A.
  std::erase_if(m_PlayingList, [&](const Ref<PlayableDirector>& entry) { return !entry || entry == director; });
  m_PlayingList.push_back(director);
  StartCoroutine(OnDelayDestroyPd(director, std::move(function)));
  return director;
}

Ref<PlayableDirector> TimelineBehaviour::Pause(std::string_view name) {
  const Ref<PlayableDirector> director = GetActiveDirector(name);
  // A director that is not playing is left alone but still returned, so the result does not tell
  // whether anything was paused.
  if (director && TimelineExtensions::IsPlaying(*director)) director->Pause();
  return director;
}

Ref<PlayableDirector> TimelineBehaviour::Resume(std::string_view name) {
  const Ref<PlayableDirector> director = GetActiveDirector(name);
  if (director) director->Resume();
  return director;
}

void TimelineBehaviour::Stop(std::string_view name) {
  const Ref<PlayableDirector> registered = GetDirector(name);
  // The key in the dictionary may differ from the director's own name, and the started list is
  // searched by the latter, hence the two lookups. An inactive director can be stopped too.
  const Ref<PlayableDirector> started = registered ? FindStarted(registered->name()) : nullptr;
  if (!started) return;
  std::erase(m_PlayingList, started);
  started->Stop();
}

void TimelineBehaviour::StopAll() {
  // The list is emptied before the first Stop, and the loop runs over the old contents, so a
  // change to m_PlayingList during a Stop cannot upset it.
  for (const Ref<PlayableDirector>& director : std::exchange(m_PlayingList, {})) {
    if (director) director->Stop();
  }
}

Ref<PlayableDirector> TimelineBehaviour::PlayToEnd(std::string_view name) {
  // Looks only among the started directors, by the beginning of the name; a registered director
  // that was not started gives null.
  const Ref<PlayableDirector> director = FindStarted(name);
  if (!director) return nullptr;
  director->timeUpdateMode = DirectorUpdateMode::Manual;
  director->SetTime(director->duration());
  director->playableGraph()->Evaluate();
  // Evaluating the graph can run clips that destroy the director, so it is tested again.
  if (director) director->Evaluate();
  return director;
}

Ref<PlayableDirector> TimelineBehaviour::GetDirector(std::string_view name) const {
  const auto found = m_PlayableDictionary.find(name);
  return found == m_PlayableDictionary.end() ? nullptr : found->second;
}

Ref<PlayableDirector> TimelineBehaviour::GetPlayingDirector(std::string_view name) {
  const Ref<PlayableDirector> started = FindStarted(name);
  return started ? started : GetDirector(name);
}

void TimelineBehaviour::AddDirectors() {
  // May be called repeatedly: a director held under any key is skipped. Two new ones both named
  // "idle" make the second throw, while those added before it stay registered. m_TimelinesObject
  // must be set.
  for (PlayableDirector* director : m_TimelinesObject->GetComponentsInChildren<PlayableDirector>()) {
    const auto holdsIt = [&](const auto& entry) { return entry.second == director; };
    if (std::any_of(m_PlayableDictionary.begin(), m_PlayableDictionary.end(), holdsIt)) continue;
    if (IsContainDirector(director->name()))
      throw Error("a director named \"{}\" is registered already", director->name());
    AddDirector(*director);
  }
}

Ref<PlayableDirector> TimelineBehaviour::GetActiveDirector(std::string_view name) const {
  const Ref<PlayableDirector> director = GetDirector(name);
  return director && director->object().activeInHierarchy() ? director : nullptr;
}

Ref<PlayableDirector> TimelineBehaviour::FindStarted(std::string_view prefix) {
  // Directors destroyed since their start are dropped here, so the loop can read each name without
  // a test.
  std::erase_if(m_PlayingList, [](const Ref<PlayableDirector>& entry) { return !entry; });
  for (const Ref<PlayableDirector>& director : m_PlayingList) {
    if (director->name().starts_with(prefix)) return director;
  }
  return nullptr;
}

// Both arguments are taken by value, as the coroutine outlives the call that starts it.
Routine TimelineBehaviour::OnDelayDestroyPd(Ref<PlayableDirector> director, LuaFunctionRef function) {
  co_await TimelineExtensions::CoAwaitRun(director);
  // Before the call, as the function may start the same director again.
  std::erase(m_PlayingList, director);
  if (function) function.Call();
}

void TimelineContainer::Describe(TypeBuilder<TimelineContainer>& type) {
  type.Stored("_timelineRoot", &TimelineContainer::TimelineRoot)
      .Property("TimelineRoot", &TimelineContainer::TimelineRoot);
}

void TimelineRandomPlay::Awake() {
  PlayableDirector* director = object().GetComponent<PlayableDirector>();
  if (!director) throw Error("TimelineRandomPlay on \"{}\" needs a director beside it", name());
  // For a timeline of 4 seconds, a random value of 0.25 gives a start at 1 second.
  const double time = director->duration() * Engine::current().random().Value();
  // A running director is past its initial time and has to be moved directly; for one yet to
  // start, the initial time is set instead.
  if (TimelineExtensions::IsPlaying(*director)) {
    director->SetTime(time);
  } else {
    director->initialTime = time;
  }
}

}  // namespace orbis
