/*
 * Runs callbacks later as coroutines of a component. The three timed starters differ only in the
 * wait they hand to CoCallAfter, while Then waits for another routine instead.
 */
#include "core/scene/deferred_calls.h"

namespace orbis {
namespace {

// Both parameters are taken by value so that the coroutine owns them while it is suspended. An
// empty action still waits, then does nothing.
Routine CoCallAfter(Wait wait, std::function<void()> action) {
  co_await wait;
  if (action) action();
}

}  // namespace

RoutineHandle DelayCall(Component& component, std::function<void()> action, float seconds) {
  return component.StartCoroutine(CoCallAfter(Seconds(seconds), std::move(action)));
}

RoutineHandle CallFrameEnd(Component& component, std::function<void()> action) {
  return component.StartCoroutine(CoCallAfter(EndOfFrame(), std::move(action)));
}

RoutineHandle DoNextFrame(Component& component, std::function<void()> action) {
  return component.StartCoroutine(CoCallAfter(NextFrame(), std::move(action)));
}

Routine Then(Routine routine, std::function<void()> onComplete) {
  co_await routine;
  if (onComplete) onComplete();
}

RoutineHandle StartRoutineThen(Component& component, const Routine& routine, std::function<void()> onComplete) {
  return component.StartCoroutine(Then(routine, std::move(onComplete)));
}

}  // namespace orbis
