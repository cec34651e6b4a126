/*
 * Brings script calls and pay results to the main thread. A call made there starts at once, and
 * any other waits in a queue until `RunFrame` takes it out. Both ways end in `Start`, which finds
 * the function and hands it to the coroutines.
 */
#include "core/lua/co_call_runner.h"

#include "core/lua/lua_host.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

/// So that a burst from another thread cannot stall a frame.
constexpr int kQueuedCoCallsPerFrame = 10;

}  // namespace

CoCallRunner& CoCallRunner::instance() { return Service<CoCallRunner>(); }

void CoCallRunner::LuaCoCall(CoCallFucntion call) {
  if (LuaHost::IsMainThread()) {
    Start(call);
  } else {
    m_Queued.Enqueue(std::move(call));
  }
}

void CoCallRunner::ClearQueues() {
  m_Queued.Clear();
  m_IapOperations.Clear();
}

void CoCallRunner::RunFrame() {
  CoCallFucntion call;
  // The count is tested before the queue is touched, so no call is taken out and then lost. With
  // 25 waiting, three frames start 10, 10 and 5.
  for (int started = 0; started < kQueuedCoCallsPerFrame && m_Queued.Dequeue(call); ++started) {
    Guarded([&] { Start(call); });
  }
  for (std::shared_ptr<IAPOperation> operation; m_IapOperations.Dequeue(operation);) operation->DOIAPCallback();
  // Coming last, this also resumes the handlers started above, if they are waiting, within the
  // same frame.
  m_Threads.ResumeAll();
}

void CoCallRunner::Start(const CoCallFucntion& call) {
  const bool hasLua = LuaHost::controller() != nullptr;
  const LuaFunctionRef function = call.Path.empty() ? call.LuaFunction : LuaHost::GetRawFunction(call.Path);
  if (hasLua && function) {
    m_Threads.Start(function, call.Param, call.Path);
  } else {
    Console::Warning(fmt::format("a co-call{}{} is dropped: there is no {}", call.Path.empty() ? "" : " of ", call.Path,
                                 hasLua ? "such function" : "Lua state"));
  }
}

}  // namespace orbis
