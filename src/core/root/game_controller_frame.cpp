/*
 * Drives the work of a frame. Tick updates the clock, the connections and the billboards, then the
 * Lua logic, which also starts queued co-calls, completes purchase operations and resumes running
 * co-calls. Each entry point has its own flag against re-entry, and the logic steps do nothing
 * without a Lua controller. Co-calls from other threads wait in a queue until the logic update, so
 * they start on the thread that runs it.
 */
#include "core/clock/game_time.h"
#include "core/helpers/engine_extend.h"
#include "core/lua/script_watch.h"
#include "core/root/game_controller.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "net/sockets/socket_manager.h"
#include "ui/billboards/billboard_controller.h"

namespace orbis {
namespace {

/// So that a burst from another thread cannot stall a frame.
constexpr int kQueuedCoCallsPerFrame = 10;

// Takes the function by value, so the coroutine holds its own reference while it waits.
Routine CoCallAfterFrames(LuaFunctionRef function, int frames) {
  co_await Frames(frames);
  if (function) function.Call();
}

}  // namespace

void GameController::Tick() {
  // A call made from inside a tick, for instance by a timer, returns at once instead of running
  // the clock again.
  if (m_InTick) return;
  const ScopedValue inTick(m_InTick, true);
  {
    // The braces end this label with the step, so the next step is watched under its own name.
    const ScriptWatch::Running running("the timers of the game clock");
    m_GameTime->Update();
  }
  {
    const ScriptWatch::Running running("the receive functions of the connections");
    m_SocketManager->Update();
  }
  m_BillboardController->UpdateAll();
  CallLogicUpdate();
}

void GameController::CallLogicUpdate() {
  // Without a Lua controller the queues are not touched, so waiting co-calls are kept for a later
  // update.
  if (!m_LogicController || m_InUpdate) return;
  const ScopedValue inUpdate(m_InUpdate, true);
  m_LogicController->Update();
  CallIfSet(m_LogicMain.update, "LogicMain.Update");

  CoCallFucntion call;
  // The limit is tested before Dequeue; the other way round, an eleventh call would be taken out
  // and lost. With 25 waiting, three updates start 10, 10 and 5.
  for (int started = 0; started < kQueuedCoCallsPerFrame && m_CoCallFunctions.Dequeue(call); ++started) {
    Guarded([&] { StartCoCall(call); });
  }
  // Has no limit per frame, unlike the co-calls: it runs until the queue is empty.
  for (std::shared_ptr<IAPOperation> operation; m_IapOperations.Dequeue(operation);) operation->DOIAPCallback();
  m_CoCallThreads.ResumeAll();
}

void GameController::CallLogicLateUpdate() {
  if (!m_LogicController || m_InLateUpdate) return;
  const ScopedValue inLateUpdate(m_InLateUpdate, true);
  m_LogicController->LateUpdate();
  CallIfSet(m_LogicMain.lateUpdate, "LogicMain.LateUpdate");
}

void GameController::CallLogicFixedUpdate() {
  if (!m_LogicController || m_InFixedUpdate) return;
  const ScopedValue inFixedUpdate(m_InFixedUpdate, true);
  m_LogicController->FixedUpdate();
  CallIfSet(m_LogicMain.fixedUpdate, "LogicMain.FixedUpdate");
}

void GameController::CallIfSet(LuaFunctionRef function, std::string_view name) {
  if (!function) return;
  const ScriptWatch::Running running{std::string(name)};
  function.Call();
}

LuaController& GameController::RequireLua() {
  // Asks the current instance and throws if there is no state, whereas GetRawLuaFunction returns
  // an empty function for the caller to test.
  const Ref<GameController> root = instance();
  if (!root || !root->m_LogicController) throw Error("there is no Lua state");
  return *root->m_LogicController;
}

LuaFunctionRef GameController::GetRawLuaFunction(std::string_view path) const {
  return m_LogicController ? m_LogicController->GetRawFunction(path) : LuaFunctionRef();
}

void GameController::LuaCoCall(CoCallFucntion call) {
  // On the main thread the co-call starts before this returns; from another thread it is only
  // queued.
  if (IsMainThread()) {
    StartCoCall(call);
  } else {
    m_CoCallFunctions.Enqueue(std::move(call));
  }
}

void GameController::StartCoCall(const CoCallFucntion& call) {
  // A path takes precedence over a function given directly, and is looked up only now, when the
  // call starts.
  const LuaFunctionRef function = call.Path.empty() ? call.LuaFunction : GetRawLuaFunction(call.Path);
  if (m_LogicController && function) {
    m_CoCallThreads.Start(function, call.Param, call.Path);
  } else {
    // For the path "A.b" with a Lua state, this reads "a co-call of A.b is dropped: there is no
    // such function".
    Console::Warning(fmt::format("a co-call{}{} is dropped: there is no {}", call.Path.empty() ? "" : " of ", call.Path,
                                 m_LogicController ? "such function" : "Lua state"));
  }
}

void GameController::DoNextFrame(std::function<void()> action) {
  OrbisEngineExtend::DoNextFrame(*this, std::move(action));
}

void GameController::DoLuaFrames(LuaFunctionRef function, int frames) {
  StartCoroutine(CoCallAfterFrames(std::move(function), frames));
}

void GameController::SetCoroutineComplete(const Routine& routine, std::function<void()> onComplete) {
  // The waiting is itself a coroutine, started on this component; WaitCoroutineComplete alone only
  // builds it.
  StartCoroutine(WaitCoroutineComplete(routine, std::move(onComplete)));
}

Routine GameController::WaitCoroutineComplete(const Routine& routine, std::function<void()> onComplete) {
  return OrbisEngineExtend::Then(routine, std::move(onComplete));
}

}  // namespace orbis
