/*
 * Runs the states of one layer with two cursors. Enter moves `m_Current` to `m_Leaving` and starts
 * the fade, Advance plays both on, and AddTo mixes them into a pose as one layer. TakeTransition
 * asks FindDue for a way out and enters its target. Advance also returns the stretch just played,
 * in the terms that SendAnimationEvents takes.
 */
#include "engine/animation/state_machine.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void AnimatorStateInfo::Describe(TypeBuilder<AnimatorStateInfo>& type) {
  type.ReadOnly("name", &AnimatorStateInfo::name)
      .ReadOnly("normalizedTime", &AnimatorStateInfo::normalizedTime)
      .ReadOnly("length", &AnimatorStateInfo::length);
}

AnimatorStateInfo StateMachine::info() const {
  const AnimatorState& current = StateAt(m_Current);
  return {current.name, m_Current.time / current.length(), current.length()};
}

void StateMachine::Enter(size_t state, double normalizedTime, float fadeSeconds) {
  // If a fade was still running, the state that it was leaving drops out here, since there is room
  // for one.
  m_Leaving = m_Current;
  m_Current = {state, std::isfinite(normalizedTime) ? normalizedTime * m_Layer->states[state].length() : 0};
  m_FadeTime = 0;
  m_FadeDuration = fadeSeconds;
  m_JustEntered = true;
}

void StateMachine::TakeTransition(Parameters& parameters) {
  const AnimatorTransition* transition = FindDue(parameters);
  if (!transition) return;
  for (const AnimatorCondition& condition : transition->conditions) {
    // Other parameters keep their values; a trigger left set could set off the next transition
    // too.
    if (m_Controller->IsTrigger(condition.parameter)) parameters[condition.parameter] = 0;
  }
  Enter(transition->target, 0, transition->duration);
}

StateMachine::Stretch StateMachine::Advance(double seconds) {
  const double from = m_Current.time;
  // Speed scales a state's time but not the fade: in a step of 0.1 seconds, a state at speed 2
  // moves by 0.2 and the fade by 0.1.
  for (Cursor* cursor : {&m_Current, &m_Leaving}) cursor->time += seconds * StateAt(*cursor).speed;
  m_FadeTime += seconds;
  return {PlayheadAt(m_Current), from, std::exchange(m_JustEntered, false)};
}

void StateMachine::AddTo(Pose& pose, Transform& root) const {
  // After 0.125 of 0.5 seconds, the new state gets 0.25 of the weight and the old one 0.75.
  // Together they make up the layer's weight, which EndLayer then uses.
  const float entered = fading() ? static_cast<float>(m_FadeTime / m_FadeDuration) : 1;
  pose.Add(root, PlayheadAt(m_Leaving), weight * (1 - entered));
  pose.Add(root, PlayheadAt(m_Current), weight * entered);
  pose.EndLayer();
}

Playhead StateMachine::PlayheadAt(const Cursor& cursor) const {
  const AnimatorState& state = StateAt(cursor);
  return {state.clip, cursor.time, state.loop.value_or(state.clip && state.clip->loop)};
}

bool StateMachine::IsDue(const AnimatorTransition& transition, const Parameters& parameters) const {
  // With an exit time of 0.75 and a length of 2, the transition waits until 1.5. One with
  // conditions and no exit time need not wait.
  const float exitTime = transition.exitTime.value_or(transition.conditions.empty() ? 1 : 0);
  if (m_Current.time < exitTime * StateAt(m_Current).length()) return false;
  // Each condition's parameter must be in the map, since `at` throws for a missing name.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const auto& condition) { return condition.HoldsFor(parameters.at(condition.parameter)); });
}

bool StateMachine::UsesTrigger(const AnimatorTransition& transition) const {
  return std::any_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const auto& condition) { return m_Controller->IsTrigger(condition.parameter); });
}

const AnimatorTransition* StateMachine::FindDue(const Parameters& parameters) const {
  for (const AnimatorTransition& transition : m_Layer->anyState) {
    // A condition that goes on holding would start the state over in every frame.
    if (transition.target == m_Current.state && !UsesTrigger(transition)) continue;
    if (IsDue(transition, parameters)) return &transition;
  }
  for (const AnimatorTransition& transition : StateAt(m_Current).transitions) {
    if (IsDue(transition, parameters)) return &transition;
  }
  return nullptr;
}

}  // namespace orbis
