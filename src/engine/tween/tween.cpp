/*
 * Runs the tweens. `Start` only puts a tween in the runner's list; once a frame the runner
 * advances each by the frame time, and the first `Show` after the delay calls the begin function
 * to get the step. Finished tweens stay in the list until the sweep at the end of the frame's
 * update, so ending one from inside a callback does not disturb the loop.
 */
#include "engine/tween/tween.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {

/// The engine's tweens, in the order they were started.
class Tween::Runner {
 public:
  Runner() {
    Engine::current().On(FramePhase::Tweens).Subscribe([this] { Update(); });
  }

  std::vector<TweenHandle> tweens;

 private:
  void Update() {
    // By index and only so far: callbacks may start tweens, whose turn comes in the next frame.
    for (size_t index = 0, count = tweens.size(); index < count; ++index) {
      // A reference to the tween, not to its place in the list, which may move when a callback
      // starts another.
      Tween& tween = *tweens[index];
      const float seconds = tween.m_Unscaled ? Time().unscaledDeltaTime() : Time().deltaTime();
      // A tween that fails is killed, or it would fail again in the next frame.
      if (!Guarded([&] { tween.Advance(seconds); })) tween.Kill();
    }
    std::erase_if(tweens, [](const TweenHandle& tween) {
      if (!tween->IsDone()) return false;
      // What the functions hold may include the tween's own handle.
      tween->Kill();
      tween->m_Begin = nullptr;
      tween->m_Step = nullptr;
      return true;
    });
  }
};

void Tween::Describe(TypeBuilder<Tween>& type) {
  type.Static("To",
              [](float from, float to, float duration, std::function<void(float)> set) {
                if (!set) throw Error("Tween.To needs a function that takes the value");
                // It has no target, so nothing but its end, a kill or an error stops it until a
                // script calls `SetTarget`.
                return TweenValue(
                    nullptr, [from] { return from; }, std::move(set), to, duration);
              })
      .Static("KillAll", &KillAll)
      .Defaults(false)
      .Method("SetTarget",
              [](Tween& self, const Object& target) {
                // Changes only whose end stops the tween and which `KillAll` finds it; the
                // functions keep what they hold.
                self.m_Target = RefBase(&target);
                return self.shared_from_this();
              })
      .Method("SetEase", &Tween::SetEase)
      .Method("SetCurve", &Tween::SetCurve)
      .Method("SetDelay", &Tween::SetDelay)
      .Method("SetUnscaled", &Tween::SetUnscaled)
      .Method("OnComplete", &Tween::OnComplete)
      .Method("Complete", &Tween::Complete)
      .Method("Kill", &Tween::Kill);
}

TweenHandle Tween::Start(const Object* target, float duration, Begin begin) {
  auto tween = std::make_shared<Tween>();
  tween->m_Target = RefBase(target);
  // A tween for a destroyed target is over from the start, and the next update sweeps it out.
  tween->m_Ended = target && !target->alive();
  tween->m_Duration = duration;
  tween->m_Begin = std::move(begin);
  return Service<Runner>().tweens.emplace_back(std::move(tween));
}

// Gathers the tweens first, because completing one runs callbacks that may start others and so
// change the list during the walk.
int Tween::KillAll(const Object& target, bool complete) {
  std::vector<TweenHandle> found;
  for (const TweenHandle& tween : Service<Runner>().tweens) {
    if (tween->m_Target.object() == &target && !tween->IsDone()) found.push_back(tween);
  }
  for (const TweenHandle& tween : found) complete ? tween->Complete() : tween->Kill();
  return static_cast<int>(found.size());
}

TweenHandle Tween::SetEase(Ease ease) {
  m_Ease = ease;
  return shared_from_this();
}

TweenHandle Tween::SetCurve(AnimationCurve curve) {
  m_Curve = std::move(curve);
  return SetEase(Ease::Custom);
}

TweenHandle Tween::SetDelay(float seconds) {
  m_Delay = seconds;
  return shared_from_this();
}

TweenHandle Tween::SetUnscaled(bool unscaled) {
  m_Unscaled = unscaled;
  return shared_from_this();
}

TweenHandle Tween::OnComplete(std::function<void()> callback) {
  // Keeps one callback, the latest; a tween that is already done drops it.
  if (!IsDone()) m_OnComplete = std::move(callback);
  return shared_from_this();
}

// The order matters. The tween counts as ended before the step runs, so a step that calls this
// again returns at once, and the callback is taken out first. The target is checked again
// afterwards, since the step may have destroyed it. During the delay this still begins the change
// and shows its end.
void Tween::Complete() {
  if (IsDone()) return;
  m_Ended = true;
  const auto report = std::exchange(m_OnComplete, nullptr);
  Show(1);
  if (report && !m_Target.expired()) report();
}

// Leaves the step in place, as it may be the step itself that is calling; the runner releases it
// later.
void Tween::Kill() {
  m_Ended = true;
  m_OnComplete = nullptr;
}

// The elapsed time includes the delay: with a delay of 0.5 and a duration of 2, 1.5 seconds give a
// progress of 0.5. A duration of 0 completes as soon as the delay is over, without reaching the
// division.
void Tween::Advance(float seconds) {
  if (IsDone()) return;
  m_Elapsed += seconds;
  const double running = m_Elapsed - m_Delay;
  if (running < 0) return;
  // Frame times that add up to the duration but for rounding must not cost one more frame.
  if (running < m_Duration - 1e-6) {
    Show(static_cast<float>(running / m_Duration));
  } else {
    Complete();
  }
}

void Tween::Show(float time) {
  if (!m_Step) m_Step = m_Begin();
  // `Custom` without any keys falls through to `EvaluateEase`, which gives the default.
  const bool followsCurve = m_Ease == Ease::Custom && !m_Curve.keys.empty();
  m_Step(followsCurve ? m_Curve.Evaluate(time) : EvaluateEase(m_Ease, time));
}

void KillTween(TweenHandle& tween) {
  // The handle is emptied before the kill, while the local copy keeps the tween alive for it.
  if (const TweenHandle killed = std::exchange(tween, nullptr)) killed->Kill();
}

}  // namespace orbis
