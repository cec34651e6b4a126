#pragma once

#include <atomic>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/script/bridge/entry_points.h"
#include "engine/script/lua_vm.h"

namespace orbis {

/// A registry reference, shared by the copies of a handle.
struct LuaSlot {
  LuaSlot(std::shared_ptr<LuaCore> owner, int reference, const void* address)
      : core(std::move(owner)), ref(reference), identity(address) {}
  LuaSlot(const LuaSlot&) = delete;
  LuaSlot& operator=(const LuaSlot&) = delete;
  ~LuaSlot();

  std::shared_ptr<LuaCore> core;
  int ref;
  /// For a coroutine, its `lua_State`.
  const void* identity;
};

/// What a `LuaVM` shares with its handles: the state, and the fact that it has closed.
class LuaCore : public std::enable_shared_from_this<LuaCore> {
 public:
  /// Brackets native code's use of the main stack: makes room, restores the top, and keeps the state from closing.
  class Entry {
   public:
    explicit Entry(LuaCore& core);
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    ~Entry();

    operator lua_State*() const { return m_Core.m_State; }
    /// The top as it was.
    int base() const { return m_Base; }

   private:
    LuaCore& m_Core;
    int m_Base;
  };

  explicit LuaCore(LuaVM& vm);
  void Close();

  bool open() const { return m_Open.load(std::memory_order_relaxed); }
  bool inCall() const { return m_Depth > 0; }
  LuaVM& vm() const { return m_VM; }
  lua_State* state() const { return m_State; }

  static const LuaSlot* SlotOf(const LuaHandle& handle) { return handle.m_Slot.get(); }
  /// Points the handle at the value at `index`.
  void Hold(lua_State* L, int index, LuaHandle& handle);
  /// An empty handle is nil; one of another state is an error.
  void PushHandle(lua_State* L, const LuaHandle& handle) const;
  LuaValue ToValue(lua_State* L, int index);
  void Drop(int ref);
  void ReleaseDropped();
  size_t referenceCount() const { return m_References; }

  /// Calls the function below the arguments on the main stack. The one place where Lua errors become exceptions.
  void ProtectedCall(int arguments, int results);

  LuaVM::FileLoader fileLoader;

  // Registry references of the bridge's own tables and functions.
  /// Weak: an object's id, or a shared instance's address, to its one proxy.
  int proxies = LUA_NOREF;
  /// An `EnumValue`'s address to its one proxy.
  int enumValues = LUA_NOREF;
  /// A class table to its `TypeInfo`.
  int classes = LUA_NOREF;
  int makeIndexer = LUA_NOREF;
  /// The text of a guard of the direct road to the function that makes such guards.
  int guardMakers = LUA_NOREF;
  /// The base library's `select` and `type` as the state began, which guards use whatever scripts do to the globals.
  int select = LUA_NOREF;
  int type = LUA_NOREF;
  /// By `TypeInfo::index`, made on first use.
  std::vector<int> metatables;
  /// The native functions of bindings that find their binding by themselves. The state closes before its core goes,
  /// so they outlive every call.
  EntryPoints entryPoints;

 private:
  LuaVM& m_VM;
  lua_State* m_State;
  int m_Traceback;
  int m_Depth = 0;
  size_t m_References = 0;
  std::atomic<bool> m_Open = true;
  /// Set while closing has to wait for a running script.
  std::shared_ptr<LuaCore> m_Closing;

  std::mutex m_DroppedMutex;
  std::vector<int> m_Dropped;
  std::atomic<bool> m_HasDropped = false;
};

inline std::string_view StringAt(lua_State* L, int index) {
  size_t length = 0;
  const char* text = lua_tolstring(L, index, &length);
  return text ? std::string_view(text, length) : std::string_view();
}

inline void PushString(lua_State* L, std::string_view text) {
  lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

inline int AbsoluteIndex(lua_State* L, int index) { return index < 0 ? lua_gettop(L) + index + 1 : index; }

/// The error value at `index` of `failed`, with that thread's traceback from `level` up unless it has one already.
std::string DescribeError(lua_State* L, lua_State* failed, int index, int level);

/// Raises the text on top of the stack as a Lua error at the calling script's line.
int RaiseError(lua_State* L);

/// A native function as Lua calls it, or as an entry point calls it with its data. The one place where exceptions
/// become Lua errors.
template <auto Function, class... Data>
int Exposed(lua_State* L, Data... data) {
  try {
    return Function(L, data...);
  } catch (const std::exception& error) {
    // Raising inside the handler would lose the exception's memory, so only the text leaves it.
    lua_settop(L, 0);
    lua_pushstring(L, error.what());
  }
  return RaiseError(L);
}

}  // namespace orbis
