/*
 * Turns a clip's running time into the moment to show, and sends the events between two such
 * times. SendAnimationEvents picks the events, and Send passes each to the animator's `onEvent`
 * and then to the object.
 */
#include "engine/animation/playhead.h"

#include "engine/animation/animator.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

/// Of a step through very many laps, only the last ones raise their events.
constexpr int kMostLaps = 8;

bool Deliver(SceneObject& object, const AnimationEvent& event) {
  if (event.text) return object.SendMessage(event.function, *event.text);
  if (event.number) return object.SendMessage(event.function, *event.number);
  return object.SendMessage(event.function);
}

void Send(SceneObject& object, const AnimationEvent& event) {
  const Animator* animator = object.GetComponent<Animator>();
  const bool heard = animator && !animator->onEvent.empty();
  if (heard) animator->onEvent.Invoke(event.function);
  // A listener of `onEvent` may have destroyed the object, hence the test. Deliver runs even if
  // the animator heard the event.
  if (object.alive() && !Deliver(object, event) && !heard) {
    Console::Warning(
        fmt::format("the animation event \"{}\" has no receiver on \"{}\"", event.function, object.name()));
  }
}

}  // namespace

float Playhead::localTime() const {
  const double length = clip ? clip->length() : 0;
  if (!(length > 0) || !(time > 0)) return 0;
  // At time 5, a clip of length 2 shows 1 if it loops and 2 if not. An infinite time has no
  // remainder, so it shows the end.
  return static_cast<float>(loop && std::isfinite(time) ? std::fmod(time, length) : std::min(time, length));
}

void SendAnimationEvents(SceneObject& object, const Playhead& playhead, double from, bool began) {
  const Ref<AnimationClip> clip = playhead.clip;
  if (!clip || clip->events.empty()) return;
  const double to = playhead.time;
  const double length = clip->length();
  const double lastLap = playhead.loop && length > 0 ? std::floor(to / length) : 0;

  for (int lapsBack = std::min(kMostLaps, TruncateToInt(lastLap)); lapsBack >= 0; --lapsBack) {
    for (const AnimationEvent& event : clip->events) {
      const double time = (lastLap - lapsBack) * length + event.time;
      // With laps of 2 seconds, a step from 1.5 to 4.5 sends an event at 0.5 twice, for 2.5 and
      // 4.5. Leaving out `from` keeps an event on the border of two steps from being sent by both.
      const bool passed = time <= to && (time > from || (began && time == from));
      if (passed && object.alive()) Guarded([&] { Send(object, event); });
    }
  }
}

}  // namespace orbis
