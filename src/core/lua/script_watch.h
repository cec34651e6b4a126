#pragma once

#include <functional>
#include <string>

struct lua_State;

namespace orbis {

/// What the main thread is running of the game's scripts, for other threads to name, to have Lua trace, or to stop.
/// One for the process; the Lua host attaches the game's state to it.
class ScriptWatch {
 public:
  /// Names what the main thread runs for as long as it lasts; the innermost one names it.
  class Running {
   public:
    explicit Running(std::string name);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();
  };

  // Main thread.
  static void Attach(lua_State* state);
  static void Detach(lua_State* state);
  /// What the resumes of a coroutine go by.
  static void NameCoroutine(const void* coroutine, std::string name);
  /// Forgets the names of all other coroutines.
  static void KeepCoroutines(const std::function<bool(const void* coroutine)>& kept);
  /// Null once the resumes are over.
  static void Resuming(const void* coroutine);
  static const void* resuming();
  static void StopInterrupting();

  // Any thread.
  /// As "the co-call of Features/Shop.lua:12"; empty when the scripts are not running.
  static std::string Describe();
  /// Has Lua hand `done` its traceback, on the main thread, before the next instruction that it interprets. False
  /// when there is no state. Compiled code takes no hooks, so `done` may never be called.
  static bool RequestTraceback(std::function<void(const std::string& traceback)> done);
  static void CancelTraceback();
  /// Raises an error in the running script before the next instruction that Lua interprets, unless
  /// `StopInterrupting` comes first.
  static void Interrupt();
};

}  // namespace orbis
