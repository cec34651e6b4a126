#pragma once

#include <map>

#include "engine/scene/transform.h"
#include "engine/script/lua_value.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

using PlayableDictionary = std::map<std::string, Ref<PlayableDirector>, std::less<>>;
using TransformDictionary = std::map<std::string, Ref<Transform>, std::less<>>;

/// Plays the timelines of a panel or a scene by name. A name that is not registered gives null, and so does an inactive
/// director where it would have to move. Among the directors that it has started, a name matches the first whose
/// object's name begins with it.
class TimelineBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<TimelineBehaviour>& type);

  /// The nodes that clips ask for by name.
  const TransformDictionary& transformDictionary() const { return m_TransformDictionary; }

  Ref<PlayableDirector> Play(std::string_view name) { return PlayAndEndCall(name, nullptr); }
  /// Restarts a director that is playing. The function is called once it has finished or been stopped, unless this
  /// component's object is deactivated first.
  Ref<PlayableDirector> PlayAndEndCall(std::string_view name, LuaFunctionRef function);
  Ref<PlayableDirector> Pause(std::string_view name);
  Ref<PlayableDirector> Resume(std::string_view name);
  void Stop(std::string_view name);
  void StopAll();
  /// Jumps a started director to its end, and leaves it on the manual clock.
  Ref<PlayableDirector> PlayToEnd(std::string_view name);

  Ref<PlayableDirector> GetDirector(std::string_view name) const;
  /// A started director, or else the registered one.
  Ref<PlayableDirector> GetPlayingDirector(std::string_view name);
  bool IsContainDirector(std::string_view name) const { return m_PlayableDictionary.contains(name); }

  /// Registers the active directors in `_timelinesObject` that are not yet. Throws at one whose name is taken.
  void AddDirectors();
  /// Does nothing if its name is taken.
  void AddDirector(PlayableDirector& director) { m_PlayableDictionary.emplace(director.name(), director); }

 private:
  Ref<PlayableDirector> GetActiveDirector(std::string_view name) const;
  Ref<PlayableDirector> FindStarted(std::string_view prefix);
  Routine OnDelayDestroyPd(Ref<PlayableDirector> director, LuaFunctionRef function);

  TransformDictionary m_TransformDictionary;
  PlayableDictionary m_PlayableDictionary;
  /// Started and not yet seen to finish, in the order of their starts.
  std::vector<Ref<PlayableDirector>> m_PlayingList;
  Ref<SceneObject> m_TimelinesObject;
};

/// Tells the clips of the director beside it which `TimelineBehaviour` they belong to.
class TimelineContainer : public Component {
 public:
  static void Describe(TypeBuilder<TimelineContainer>& type);

  Ref<TimelineBehaviour> TimelineRoot;
};

/// Starts the director beside it at a random point, so that copies of a looping timeline do not move in step.
class TimelineRandomPlay : public Component {
 private:
  void Awake() override;
};

}  // namespace orbis
