#pragma once

#include <functional>
#include <memory>

#include "engine/base/animation_curve.h"
#include "engine/reflect/ref.h"
#include "engine/scene/operation.h"
#include "engine/tween/ease.h"

namespace orbis {

class Tween;
using TweenHandle = std::shared_ptr<Tween>;

/// A change spread over time. It runs by itself once a frame, after the routines, whether or not its handle is kept,
/// and ends silently when its target is destroyed. The setters answer the tween, so that they can be chained.
class Tween : public Waitable, public std::enable_shared_from_this<Tween> {
 public:
  static void Describe(TypeBuilder<Tween>& type);

  /// Shows the change at a progress from 0 to 1; some easings overshoot.
  using Step = std::function<void(float progress)>;
  /// Runs when the delay is over, so that the change starts from the state of that moment.
  using Begin = std::function<Step()>;

  /// `target` may be null.
  static TweenHandle Start(const Object* target, float duration, Begin begin);
  /// Kills every tween of the target and answers how many there were.
  static int KillAll(const Object& target, bool complete = false);

  TweenHandle SetEase(Ease ease);
  TweenHandle SetCurve(AnimationCurve curve);
  TweenHandle SetDelay(float seconds);
  /// Ignores the time scale.
  TweenHandle SetUnscaled(bool unscaled);
  TweenHandle OnComplete(std::function<void()> callback);

  /// Completed or killed.
  bool IsDone() override { return m_Ended || m_Target.expired(); }
  /// Jumps to the end and reports completion.
  void Complete();
  /// Stops where it is and reports nothing.
  void Kill();

 private:
  class Runner;

  void Advance(float seconds);
  void Show(float time);

  RefBase m_Target;
  Begin m_Begin;
  Step m_Step;
  std::function<void()> m_OnComplete;
  AnimationCurve m_Curve;
  Ease m_Ease = kDefaultEase;
  float m_Duration = 0;
  float m_Delay = 0;
  double m_Elapsed = 0;
  bool m_Unscaled = false;
  bool m_Ended = false;
};

/// Kills the tween, if there is one, and forgets it.
void KillTween(TweenHandle& tween);

/// Tweens a number, vector or colour from what `get` answers at the start to `end`.
template <class T, class Get, class Set>
TweenHandle TweenValue(const Object* target, Get get, Set set, T end, float duration) {
  return Tween::Start(target, duration, [=]() -> Tween::Step {
    return [set, end, start = T(get())](float t) { set(t == 1 ? end : start + (end - start) * t); };
  });
}

/// The same for a property of the target: `TweenProperty(image, &Image::fillAmount, &Image::SetFillAmount, 1.0f, 2)`.
template <class Target, class Get, class Set, class T>
TweenHandle TweenProperty(Target& target, Get get, Set set, T end, float duration) {
  const Ref<Target> self = target;
  return TweenValue(
      &target, [self, get] { return std::invoke(get, *self); },
      [self, set](const T& value) { std::invoke(set, *self, value); }, end, duration);
}

}  // namespace orbis
