#pragma once

#include "engine/reflect/ref.h"
#include "engine/script/lua_value.h"

namespace orbis {

class SceneObject;

/// A countdown on the corrected clock, in seconds since 1970, that calls a script on every frame and once at its end.
class Timer {
 public:
  static void Describe(TypeBuilder<Timer>& type);

  /// These two count from the last tick.
  double lefttime() const { return utctime - m_NowTime; }
  void SetLefttime(double seconds) { utctime = m_NowTime + seconds; }
  double totaltime() const { return m_TotalTime; }
  void SetTotaltime(double seconds);
  /// The share of the total time that is left.
  float value() const { return static_cast<float>(lefttime()) / static_cast<float>(m_TotalTime); }

  const LuaFunctionRef& luaInterval() const { return m_LuaInterval; }
  /// Reads the root's clock and, if the end is still ahead, calls the function at once: so set the end first.
  void SetLuaInterval(LuaFunctionRef function);

  Ref<SceneObject> target() const { return m_Target; }
  /// Once a timer has had an owner, it ends silently when it has none.
  void SetTarget(Ref<SceneObject> owner);
  bool needremove() const { return utctime <= m_NowTime || (m_HasTarget && !m_Target); }

  /// Does nothing: a timer runs from the moment that it is added to the clock.
  void StartTimer() {}
  void Release();
  void Update(double timeNow);

  /// The end.
  double utctime = 0;
  /// The corrected clock at the last tick.
  double milliseconds = 0;
  /// Called at the end.
  LuaFunctionRef luaCall;

 private:
  bool m_HasTarget = false;
  Ref<SceneObject> m_Target;
  double m_TotalTime = 0;
  double m_NowTime = 0;
  LuaFunctionRef m_LuaInterval;
};

}  // namespace orbis
