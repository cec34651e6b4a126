/*
 * Runs one countdown for scripts: each tick stores the time and calls either the per-frame
 * function or the end function. The timer does not stop itself; it only reports through
 * `needremove` that it is over.
 */
#include "core/clock/timer.h"

#include "core/clock/game_time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {

void Timer::Describe(TypeBuilder<Timer>& type) {
  type.Constructor<>()
      .Property("utctime", &Timer::utctime)
      .Property("lefttime", &Timer::lefttime, &Timer::SetLefttime)
      .Property("totaltime", &Timer::totaltime, &Timer::SetTotaltime)
      .Property("value", &Timer::value)
      .Property("milliseconds", &Timer::milliseconds)
      .Property("luaInterval", &Timer::luaInterval, &Timer::SetLuaInterval)
      .Property("luaCall", &Timer::luaCall)
      .Property("target", &Timer::target, &Timer::SetTarget)
      .Property("needremove", &Timer::needremove)
      .Method("StartTimer", &Timer::StartTimer)
      .Method("Release", &Timer::Release)
      .Method("Update", &Timer::Update);
}

// Drops the fraction towards zero, so 2.9 becomes 2.
void Timer::SetTotaltime(double seconds) { m_TotalTime = std::trunc(seconds); }

void Timer::SetLuaInterval(LuaFunctionRef function) {
  m_LuaInterval = function;
  GameTime& clock = Service<GameTime>();
  // Only reads the clock; a full `Update` would tick the other timers too.
  clock.UpdateTime();
  milliseconds = clock.TotalMilliseconds();
  m_NowTime = milliseconds / 1000;
  if (utctime > m_NowTime && function) function.Call();
}

void Timer::SetTarget(Ref<SceneObject> owner) {
  m_Target = std::move(owner);
  if (m_Target) m_HasTarget = true;
}

void Timer::Release() {
  m_LuaInterval.Reset();
  luaCall.Reset();
}

// The time is stored first, so a script that asks for `lefttime` gets this tick's value. With the
// end at 100, a tick at 99.9 calls the interval function and one at 100 calls only `luaCall`.
void Timer::Update(double timeNow) {
  m_NowTime = timeNow;
  // A copy, since the function may replace itself.
  if (const LuaFunctionRef function = timeNow >= utctime ? luaCall : m_LuaInterval) function.Call();
}

}  // namespace orbis
