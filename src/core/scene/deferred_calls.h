#pragma once

#include <functional>

#include "engine/scene/component.h"

// Each call is a routine of the given component, and stops with it.
namespace orbis {

/// After `seconds` of scaled time.
RoutineHandle DelayCall(Component& component, std::function<void()> action, float seconds);
RoutineHandle CallFrameEnd(Component& component, std::function<void()> action);
RoutineHandle DoNextFrame(Component& component, std::function<void()> action);
/// The routine, then `onComplete` if that is set.
Routine Then(Routine routine, std::function<void()> onComplete);
RoutineHandle StartRoutineThen(Component& component, const Routine& routine, std::function<void()> onComplete);

/// Ends in the frame whose number is `frames` above that in which it was made.
struct WaitForFrames : Wait {
  explicit WaitForFrames(int frames) : Wait(Frames(frames)) {}
};

}  // namespace orbis
