#include "engine/scene/routine.h"

#include "engine/base/error.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

/// Sixty steps of a sixtieth must count as a second, although their sum falls just short.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

Wait Frames(int count) {
  Wait wait;
  wait.m_Frame = Time().frameCount() + count;
  return wait;
}

Wait Seconds(double seconds) {
  Wait wait = NextFrame();
  wait.m_Time = Time().time() + seconds - kRoundingSlack;
  return wait;
}

Wait EndOfFrame() {
  Wait wait;
  wait.m_AtEndOfFrame = true;
  return wait;
}

bool Wait::over() const {
  const FrameClock& clock = Time();
  return clock.frameCount() >= m_Frame && !(clock.time() < m_Time);
}

std::shared_ptr<Routine::Frame> Routine::Claim() const {
  if (!m_Frame || std::exchange(m_Frame->claimed, true)) throw Error("a routine can be run only once");
  return m_Frame;
}

Routine Routine::promise_type::get_return_object() {
  Routine routine;
  routine.m_Frame = std::make_shared<Frame>(std::coroutine_handle<promise_type>::from_promise(*this));
  return routine;
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
  m_Wait = wait;
  return {*this, !wait.atEndOfFrame() && wait.over()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Routine& nested) {
  m_Nested = nested.Claim();
  return {*this, false};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const std::shared_ptr<Waitable>& waitable) {
  const bool over = !waitable || waitable->IsDone();
  m_Wait = {};
  if (!over) m_Awaited = waitable;
  return {*this, over};
}

}  // namespace orbis
