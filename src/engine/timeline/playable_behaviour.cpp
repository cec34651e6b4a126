/*
 * Describes `Playable` and the behaviour callbacks to the type system, and formats frame data and
 * clip times as text. The callbacks share one signature, so a single helper registers them by name
 * and member pointer.
 */
#include "engine/timeline/playable_behaviour.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

std::string FrameData::ToString() const { return fmt::format("FrameData(frame {}, step {:g})", frameId, deltaTime); }

void Playable::Describe(TypeBuilder<Playable>& type) {
  // Only the two times can be given; `resumed` stays false and the frame data stays at 0.
  type.Constructor([](double time, double duration) { return Playable{.time = time, .duration = duration}; })
      .Property("time", &Playable::time)
      .Property("duration", &Playable::duration)
      .Operator("__tostring", [](Playable playable) { return playable.ToString(); });
}

// The format drops trailing zeros, as in "Playable(1.5 of 3)".
std::string Playable::ToString() const { return fmt::format("Playable({:g} of {:g})", time, duration); }

void PlayableBehaviour::Describe(TypeBuilder<PlayableBehaviour>& type) {
  const auto callback = [&](std::string_view name, void (PlayableBehaviour::*method)(const Playable&)) {
    // The default lets a callback be called without an argument; it then gets a time and duration
    // of 0, for which `progress` answers 1.
    type.Method(name, method).Defaults(Playable());
  };
  callback("OnPlayableCreate", &PlayableBehaviour::OnPlayableCreate);
  callback("OnGraphStart", &PlayableBehaviour::OnGraphStart);
  callback("OnBehaviourPlay", &PlayableBehaviour::OnBehaviourPlay);
  callback("PrepareFrame", &PlayableBehaviour::PrepareFrame);
  callback("ProcessFrame", &PlayableBehaviour::ProcessFrame);
  callback("OnBehaviourPause", &PlayableBehaviour::OnBehaviourPause);
  callback("OnGraphStop", &PlayableBehaviour::OnGraphStop);
  callback("OnPlayableDestroy", &PlayableBehaviour::OnPlayableDestroy);
}

}  // namespace orbis
