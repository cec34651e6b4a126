/*
 * Advances the root by one frame and passes the update phases on to Lua. `Tick` runs the clock's
 * timers, then the sockets, the billboards and last the logic step, so that step sees what timers
 * and received data changed in the same frame. The three logic steps share `RunLogicStep`, each
 * with its own running flag. The remaining methods start coroutines on the root or put work off to
 * a later frame.
 */
#include "core/clock/game_time.h"
#include "core/lua/lua_host.h"
#include "core/lua/script_watch.h"
#include "core/scene/deferred_calls.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "net/sockets/socket_manager.h"
#include "root/game_controller.h"
#include "ui/billboards/billboard_controller.h"

namespace orbis {
namespace {

// Takes the function by value, so the coroutine frame holds its own reference across the wait.
Routine CoCallAfterFrames(LuaFunctionRef function, int frames) {
  co_await Frames(frames);
  if (function) function.Call();
}

}  // namespace

void GameController::Tick() {
  // A timer or receive function that ends up here again must not start a second tick inside the
  // first.
  if (m_InTick) return;
  const ScopedValue inTick(m_InTick, true);
  {
    const ScriptWatch::Running running("the timers of the game clock");
    gameTime()->Update();
  }
  {
    const ScriptWatch::Running running("the receive functions of the connections");
    m_SocketManager->Update();
  }
  // Runs before the logic step, so a target that the step moves is followed by this pass only in
  // the next tick.
  billboardController()->UpdateAll();
  CallLogicUpdate();
}

void GameController::CallLogicUpdate() {
  RunLogicStep(m_InUpdate, &LuaController::Update, m_LogicMain.update, "LogicMain.Update",
               [] { CoCallRunner::instance().RunFrame(); });
}

void GameController::CallLogicLateUpdate() {
  RunLogicStep(m_InLateUpdate, &LuaController::LateUpdate, m_LogicMain.lateUpdate, "LogicMain.LateUpdate");
}

void GameController::CallLogicFixedUpdate() {
  RunLogicStep(m_InFixedUpdate, &LuaController::FixedUpdate, m_LogicMain.fixedUpdate, "LogicMain.FixedUpdate");
}

// Does nothing without a Lua controller, and then `then` is skipped too. The flag blocks only the
// same step from nesting; a different step may still run inside it.
void GameController::RunLogicStep(bool& running, void (LuaController::*beat)(), const LuaFunctionRef& function,
                                  std::string_view name, const std::function<void()>& then) {
  LuaController* lua = logicController();
  if (!lua || running) return;
  const ScopedValue inStep(running, true);
  (lua->*beat)();
  // `function` refers to the field itself, so a script function replaced during the beat is
  // already the one called here.
  CallIfSet(function, name);
  if (then) then();
}

// The copy keeps the function referenced even if the script clears or replaces the field during
// the call.
void GameController::CallIfSet(LuaFunctionRef function, std::string_view name) {
  if (!function) return;
  const ScriptWatch::Running running{std::string(name)};
  function.Call();
}

LuaController* GameController::logicController() const { return LuaHost::controller(); }

LuaController& GameController::RequireLua() { return LuaHost::Require(); }

LuaFunctionRef GameController::GetRawLuaFunction(std::string_view path) const { return LuaHost::GetRawFunction(path); }

// The qualifier is needed: inside the class the plain name finds this member and hides the free
// function.
void GameController::DoNextFrame(std::function<void()> action) { orbis::DoNextFrame(*this, std::move(action)); }

void GameController::DoLuaFrames(LuaFunctionRef function, int frames) {
  StartCoroutine(CoCallAfterFrames(std::move(function), frames));
}

void GameController::SetCoroutineComplete(const Routine& routine, std::function<void()> onComplete) {
  StartCoroutine(WaitCoroutineComplete(routine, std::move(onComplete)));
}

Routine GameController::WaitCoroutineComplete(const Routine& routine, std::function<void()> onComplete) {
  return orbis::Then(routine, std::move(onComplete));
}

}  // namespace orbis
