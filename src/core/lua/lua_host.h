#pragma once

#include <atomic>
#include <memory>
#include <string_view>
#include <thread>

#include "core/lua/lua_controller.h"

namespace orbis {

/// The game's Lua state of the running engine: the root opens and releases it, and everyone who calls scripts finds
/// it here. Main thread only, unless said otherwise.
class LuaHost {
 public:
  static LuaHost& instance();

  /// Null while there is no Lua state.
  static LuaController* controller();
  /// Throws when there is none.
  static LuaController& Require();
  /// Empty when there is no such function, or no Lua state.
  static LuaFunctionRef GetRawFunction(std::string_view path);
  /// From any thread. No thread is the main one before the first Lua state.
  static bool IsMainThread();

  /// Makes `lua` the state, and the calling thread the main one.
  void Open(std::shared_ptr<LuaController> lua);
  /// Ends the state. It is forgotten first, since closing it runs finalizers that may look for it.
  void Release();
  const std::shared_ptr<LuaController>& shared() const { return m_Lua; }

  /// Kept for the scripts; the framework gives it no meaning.
  bool isLuaMemoryAutoUnload = false;

 private:
  std::shared_ptr<LuaController> m_Lua;
  std::atomic<std::thread::id> m_MainThreadId = std::thread::id();
};

}  // namespace orbis
