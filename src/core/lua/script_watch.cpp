/*
 * Lets other threads see and disturb what the main thread runs in Lua. The main thread records
 * names and the coroutine being resumed, and `Describe` reads them. `RequestTraceback` and
 * `Interrupt` only leave a request in the shared record and have `SetHook` install a Lua hook;
 * `OnHook` then carries the request out on the thread that runs the script. Requests can be
 * withdrawn until the hook has taken them.
 */
#include "core/lua/script_watch.h"

#include <lua.hpp>

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/base/error.h"

namespace orbis {
namespace {

// The mutex guards everything except `resuming`, which is atomic so that noting a resume takes no
// lock.
struct Watched {
  std::mutex mutex;
  lua_State* state = nullptr;
  std::vector<std::string> running;
  std::unordered_map<const void*, std::string> coroutines;
  std::atomic<const void*> resuming = nullptr;
  std::function<void(const std::string&)> tracebackDone;
  bool interrupting = false;
};

Watched& Shared() {
  static Watched watched;
  return watched;
}

void OnHook(lua_State* L, lua_Debug* /*event*/);

/// With the mutex held.
void SetHook(Watched& watched) {
  // Computed from both requests, so withdrawing one keeps the hook in place for the other.
  const bool wanted = watched.interrupting || watched.tracebackDone;
  // Calls and returns as well, so that a loop of calls to native functions is caught between them.
  if (watched.state) {
    lua_sethook(watched.state, wanted ? OnHook : nullptr, wanted ? LUA_MASKCOUNT | LUA_MASKCALL | LUA_MASKRET : 0, 1);
  }
}

void OnHook(lua_State* L, lua_Debug* /*event*/) {
  Watched& watched = Shared();
  std::function<void(const std::string&)> done;
  bool interrupt = false;
  {
    const std::scoped_lock lock(watched.mutex);
    // Both requests are taken out under the lock but acted on after it is released: `done` may
    // call back into this class, which would otherwise lock the same mutex twice.
    done = std::exchange(watched.tracebackDone, nullptr);
    // Once: whoever interrupts asks again if the script catches the error and goes on.
    interrupt = std::exchange(watched.interrupting, false);
    lua_sethook(L, nullptr, 0, 0);
  }
  if (done) {
    luaL_traceback(L, L, nullptr, 0);
    // Copied before the pop, since Lua guarantees the pointer only while the string is on the
    // stack.
    const std::string traceback = lua_tostring(L, -1);
    lua_pop(L, 1);
    Guarded([&] { done(traceback); });
    // `luaL_error` does not return and may jump past C++ destructors, so the function and what it
    // captured are released first.
    done = nullptr;
  }
  if (interrupt) luaL_error(L, "the process is stopping, and the script has not let the frame end");
}

}  // namespace

ScriptWatch::Running::Running(std::string name) {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  watched.running.push_back(std::move(name));
}

ScriptWatch::Running::~Running() {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  // Removes the last name, whichever object is ending, so these objects must end in the reverse
  // order of their creation, as nested scopes do.
  watched.running.pop_back();
}

void ScriptWatch::Attach(lua_State* state) {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  watched.state = state;
  // The names are keyed by address, which means nothing in another state.
  watched.coroutines.clear();
}

void ScriptWatch::Detach(lua_State* state) {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  if (watched.state != state) return;
  watched.tracebackDone = nullptr;
  watched.interrupting = false;
  // Has to come before the state is forgotten, since `SetHook` needs it to remove the hook. A
  // pending `done` is dropped uncalled.
  SetHook(watched);
  watched.state = nullptr;
  watched.coroutines.clear();
}

void ScriptWatch::NameCoroutine(const void* coroutine, std::string name) {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  watched.coroutines[coroutine] = std::move(name);
}

void ScriptWatch::KeepCoroutines(const std::function<bool(const void* coroutine)>& kept) {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  // `kept` runs with the mutex held, so it must not call the methods here that lock it.
  std::erase_if(watched.coroutines, [&](const auto& entry) { return !kept(entry.first); });
}

void ScriptWatch::Resuming(const void* coroutine) { Shared().resuming.store(coroutine, std::memory_order_relaxed); }

const void* ScriptWatch::resuming() { return Shared().resuming.load(std::memory_order_relaxed); }

void ScriptWatch::StopInterrupting() {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  watched.interrupting = false;
  SetHook(watched);
}

std::string ScriptWatch::Describe() {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  // A resume takes precedence over the names in `running`. One without a name of its own still
  // gets a general description.
  if (const void* coroutine = watched.resuming.load(std::memory_order_relaxed)) {
    const auto named = watched.coroutines.find(coroutine);
    return named == watched.coroutines.end() ? "the resume of a co-call" : "the resume of the co-call " + named->second;
  }
  return watched.running.empty() ? "" : watched.running.back();
}

bool ScriptWatch::RequestTraceback(std::function<void(const std::string& traceback)> done) {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  if (!watched.state) return false;
  // Replaces a request that is still pending, whose function is then not called.
  watched.tracebackDone = std::move(done);
  SetHook(watched);
  return true;
}

void ScriptWatch::CancelTraceback() {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  // Once `OnHook` has taken the function out, there is nothing left to cancel, and it may still
  // run after this returns.
  if (!watched.tracebackDone) return;
  watched.tracebackDone = nullptr;
  SetHook(watched);
}

void ScriptWatch::Interrupt() {
  Watched& watched = Shared();
  const std::scoped_lock lock(watched.mutex);
  watched.interrupting = true;
  SetHook(watched);
}

}  // namespace orbis
