#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"

namespace orbis {

/// A state that an animator is in, and how far it has come.
struct AnimatorStateInfo {
  static void Describe(TypeBuilder<AnimatorStateInfo>& type);

  std::string name;
  /// In lengths of the state; it counts on past 1.
  double normalizedTime = 0;
  double length = 0;
};

/// The course of one layer of an animator. The controller must outlive it.
class StateMachine {
 public:
  using Parameters = std::map<std::string, double, std::less<>>;

  /// The stretch of a clip that a step has played.
  struct Stretch {
    Playhead playhead;
    double from = 0;
    bool began = false;
  };

  StateMachine(const AnimatorController& controller, const AnimatorLayer& layer)
      : weight(layer.weight), m_Controller(&controller), m_Layer(&layer) {}

  float weight;

  const AnimatorLayer& layer() const { return *m_Layer; }
  /// During a fade, the state that is being entered.
  size_t state() const { return m_Current.state; }
  AnimatorStateInfo info() const;
  bool fading() const { return m_FadeTime < m_FadeDuration; }

  void Enter(size_t state, double normalizedTime, float fadeSeconds);
  /// Takes the first transition that is due, if any, and clears the triggers that it used.
  void TakeTransition(Parameters& parameters);
  Stretch Advance(double seconds);
  void AddTo(Pose& pose, Transform& root) const;

 private:
  struct Cursor {
    size_t state = 0;
    double time = 0;
  };

  const AnimatorState& StateAt(const Cursor& cursor) const { return m_Layer->states[cursor.state]; }
  Playhead PlayheadAt(const Cursor& cursor) const;
  bool IsDue(const AnimatorTransition& transition, const Parameters& parameters) const;
  bool UsesTrigger(const AnimatorTransition& transition) const;
  const AnimatorTransition* FindDue(const Parameters& parameters) const;

  const AnimatorController* m_Controller;
  const AnimatorLayer* m_Layer;
  Cursor m_Current;
  Cursor m_Leaving;
  double m_FadeTime = 0;
  double m_FadeDuration = 0;
  bool m_JustEntered = true;
};

}  // namespace orbis
