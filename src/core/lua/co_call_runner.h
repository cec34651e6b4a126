#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/lua/co_call_threads.h"
#include "core/lua/iap_operation.h"
#include "core/threads/lock_free_queue.h"
#include "engine/script/lua_value.h"

namespace orbis {

/// A script call on its way to the main loop.
struct CoCallFucntion {
  LuaFunctionRef LuaFunction;
  /// If set, names the function, which only the main thread may look up.
  std::string Path;
  std::vector<LuaValue> Param;
};

/// Runs script handlers as Lua coroutines in the game's Lua state, owned by the running engine. Handlers from other
/// threads, and pay results, wait in queues for the main loop. Main thread only, unless said otherwise.
class CoCallRunner {
 public:
  static CoCallRunner& instance();

  /// Runs a handler in a Lua coroutine that is resumed once a frame: at once on the main thread, and from the main loop
  /// for any other. A call without a function or without a Lua state is dropped with a warning. From any thread.
  template <class... Arguments>
  void LuaCoCall(const LuaFunctionRef& function, const Arguments&... arguments) {
    LuaCoCall(CoCallFucntion{function, "", {LuaValue(arguments)...}});
  }
  template <class... Arguments>
  void LuaCoCall(std::string_view path, const Arguments&... arguments) {
    LuaCoCall(CoCallFucntion{{}, std::string(path), {LuaValue(arguments)...}});
  }
  void LuaCoCall(CoCallFucntion call);

  /// From any thread.
  void PushIapOperation(std::shared_ptr<IAPOperation> op) { m_IapOperations.Enqueue(std::move(op)); }

  /// Forgets the live coroutines; `coStart` makes a coroutine of a function and its arguments from now on.
  void Reset(LuaFunctionRef coStart) { m_Threads.Reset(std::move(coStart)); }
  /// Drops what other threads have queued.
  void ClearQueues();
  /// The frame's turn: at most ten queued handlers start, every pay result present runs, then each live coroutine is
  /// resumed once.
  void RunFrame();

  size_t liveCoCallCount() const { return m_Threads.count(); }

 private:
  void Start(const CoCallFucntion& call);

  CoCallThreads m_Threads;
  LockFreeQueue<CoCallFucntion> m_Queued;
  LockFreeQueue<std::shared_ptr<IAPOperation>> m_IapOperations;
};

}  // namespace orbis
