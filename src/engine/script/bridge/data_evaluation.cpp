#include "engine/script/bridge/data_evaluation.h"

#include <chrono>
#include <cstdlib>

#include "engine/base/error.h"
#include "engine/reflect/type_registry.h"
#include "engine/script/bridge/export.h"
#include "engine/script/bridge/libraries.h"
#include "engine/script/bridge/proxy.h"

namespace orbis {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDeepestTable = 200;
constexpr int kInstructionsPerCheck = 100;

/// A state without libraries, so without string methods, `pcall` or the JIT compiler. Honest data needs work and memory
/// in proportion to its text, and the budgets are that with room to spare.
class Sandbox {
 public:
  Sandbox() : m_State(lua_newstate(Allocate, this), lua_close) {
    if (!m_State) throw Error("there is no memory for a Lua state");
    luaJIT_setmode(state(), 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    ExportEnumerations();
  }

  lua_State* state() const { return m_State.get(); }

  /// Leaves the first result on the stack.
  void Run(std::string_view chunk, std::string_view chunkName) {
    LoadText(state(), chunk, chunkName);
    m_ChecksLeft = static_cast<int64_t>(20'000 + 2 * chunk.size()) / kInstructionsPerCheck;
    m_LargestBlock = (64 << 10) + 32 * chunk.size();
    m_MostBytes = m_Bytes + (4 << 20) + 128 * chunk.size();
    // Few instructions can still take long if each copies a long string.
    m_Deadline = Clock::now() + std::chrono::seconds(20);
    lua_sethook(state(), CheckBudget, LUA_MASKCOUNT, kInstructionsPerCheck);
    const int status = lua_pcall(state(), 0, 1, 0);
    m_LargestBlock = m_MostBytes = SIZE_MAX;
    if (status == LUA_ERRMEM) throw Error("{}: the data needs too much memory", chunkName);
    if (status != 0) throw Error("{}: {}", chunkName, StringAt(state(), -1));
  }

 private:
  static void* Allocate(void* owner, void* block, size_t oldSize, size_t newSize) {
    auto& sandbox = *static_cast<Sandbox*>(owner);
    const size_t total = sandbox.m_Bytes - oldSize + newSize;
    if (newSize > oldSize && (newSize > sandbox.m_LargestBlock || total > sandbox.m_MostBytes)) return nullptr;
    sandbox.m_Bytes = total;
    if (newSize > 0) return std::realloc(block, newSize);
    std::free(block);
    return nullptr;
  }

  static void CheckBudget(lua_State* L, lua_Debug*) {
    void* owner = nullptr;
    lua_getallocf(L, &owner);
    auto& sandbox = *static_cast<Sandbox*>(owner);
    if (--sandbox.m_ChecksLeft < 0 || Clock::now() > sandbox.m_Deadline)
      luaL_error(L, "the data takes too long to run");
  }

  void ExportEnumerations() {
    for (const auto& entry : TypeRegistry::global().types()) {
      const TypeInfo& type = *entry.second;
      if (!type.isEnum || !type.exported) continue;
      PushTablePath(state(), type.name);
      for (const EnumValue& value : type.values) {
        lua_pushlightuserdata(state(), const_cast<EnumValue*>(&value));
        lua_setfield(state(), -2, value.name.c_str());
      }
      lua_pop(state(), 1);
    }
  }

  size_t m_Bytes = 0;
  size_t m_MostBytes = SIZE_MAX;
  size_t m_LargestBlock = SIZE_MAX;
  int64_t m_ChecksLeft = 0;
  Clock::time_point m_Deadline;
  std::unique_ptr<lua_State, void (*)(lua_State*)> m_State;
};

/// Copies values from the sandbox to the game's state.
struct Copier {
  LuaCore& core;
  lua_State* from;
  lua_State* to;
  /// Where on the stack of `to` the tables copied so far are, by their originals' addresses; without it, a few lines
  /// that use each table twice in the next would grow beyond any memory.
  int copied;

  void Push(int index, int depth) const {
    switch (lua_type(from, index)) {
      case LUA_TNIL:
        return lua_pushnil(to);
      case LUA_TBOOLEAN:
        return lua_pushboolean(to, lua_toboolean(from, index));
      case LUA_TNUMBER:
        return lua_pushnumber(to, lua_tonumber(from, index));
      case LUA_TSTRING:
        return PushString(to, StringAt(from, index));
      case LUA_TLIGHTUSERDATA:
        return PushEnumValue(core, to, *static_cast<EnumValue*>(lua_touserdata(from, index)));
      case LUA_TTABLE:
        return PushTable(index, depth);
      default:
        throw Error("data cannot hold a {}", luaL_typename(from, index));
    }
  }

  void PushTable(int index, int depth) const {
    if (depth > kDeepestTable || !lua_checkstack(from, 4) || !lua_checkstack(to, 12)) {
      throw Error("the data is nested too deeply");
    }
    const auto address = static_cast<double>(reinterpret_cast<uintptr_t>(lua_topointer(from, index)));
    lua_pushnumber(to, address);
    lua_rawget(to, copied);
    if (!lua_isnil(to, -1)) return;
    lua_pop(to, 1);
    lua_newtable(to);
    lua_pushnumber(to, address);
    lua_pushvalue(to, -2);
    lua_rawset(to, copied);
    for (lua_pushnil(from); lua_next(from, index); lua_pop(from, 1)) {
      const int value = lua_gettop(from);
      Push(value - 1, depth + 1);
      Push(value, depth + 1);
      lua_rawset(to, -3);
    }
  }
};

}  // namespace

void PushEvaluatedData(LuaCore& core, lua_State* L, std::string_view chunk, std::string_view chunkName) {
  Sandbox sandbox;
  sandbox.Run(chunk, chunkName);
  lua_newtable(L);
  Copier{core, sandbox.state(), L, lua_gettop(L)}.Push(lua_gettop(sandbox.state()), 1);
  lua_remove(L, -2);
}

}  // namespace orbis
