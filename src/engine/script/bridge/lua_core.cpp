/*
 * Keeps a Lua state usable from native code: it guards entry to the stack, holds Lua values for
 * handles, and carries errors across the boundary. Each handle's slot shares ownership of the
 * core, so the core outlives the handles even after its state has closed. A dying slot only queues
 * its reference, and the next Hold frees the queue. Close takes effect at once for new entries,
 * but the state itself goes when the outermost Entry ends.
 */
#include "engine/script/bridge/lua_core.h"

#include "engine/base/error.h"

namespace orbis {
namespace {

/// LuaJIT does not count native frames, so a script and native code that call each other must be stopped here.
constexpr int kDeepestEntry = 120;
constexpr int kStackRoom = 40;

/// LuaJIT forgets the place in the top function of a coroutine that has failed, but the message, which it made there,
/// begins with that place: "LuaScripts/a.lua:4: attempt to index...".
void RestoreFailedLine(std::string_view message, std::string& traceback) {
  constexpr std::string_view kHead = "\nstack traceback:\n\t";
  const size_t place = traceback.starts_with(kHead) ? traceback.find(": in ", kHead.size()) : std::string::npos;
  if (place == std::string::npos) return;
  // For a traceback that starts with "a.lua: in function" and a message "a.lua:4: attempt...",
  // this is "a.lua" and the text inserted after it is ":4". Unless the message has the same place,
  // digits and a colon, the traceback stays as it is.
  const std::string_view where = std::string_view(traceback).substr(kHead.size(), place - kHead.size());
  if (!message.starts_with(where) || message.substr(where.size(), 1) != ":") return;
  const size_t end = message.find_first_not_of("0123456789", where.size() + 1);
  if (end == std::string_view::npos || end == where.size() + 1 || message[end] != ':') return;
  traceback.insert(place, message.substr(where.size(), end - where.size()));
}

int AddTraceback(lua_State* L) {
  // Runs as the message handler, before the stack unwinds, so the failed calls can still be
  // listed. Level 1 leaves out this function itself.
  PushString(L, DescribeError(L, L, 1, 1));
  return 1;
}

}  // namespace

LuaSlot::~LuaSlot() { core->Drop(ref); }

LuaCore::Entry::Entry(LuaCore& core) : m_Core(core) {
  if (!core.open()) throw Error("the Lua state has been closed");
  // Both checks come before the depth is raised, because the destructor does not run for an Entry
  // whose constructor throws.
  if (core.m_Depth >= kDeepestEntry || !lua_checkstack(core.m_State, kStackRoom)) throw Error("Lua stack overflow");
  m_Base = lua_gettop(core.m_State);
  ++core.m_Depth;
}

LuaCore::Entry::~Entry() {
  lua_settop(m_Core.m_State, m_Base);
  // The exchange ends the core's hold on itself and keeps it alive in a temporary until Close
  // returns. Nothing may touch the core after this, as that may have been its last owner.
  if (--m_Core.m_Depth == 0 && m_Core.m_Closing) std::exchange(m_Core.m_Closing, nullptr)->Close();
}

LuaCore::LuaCore(LuaVM& vm) : m_VM(vm), m_State(luaL_newstate()) {
  if (!m_State) throw Error("there is no memory for a Lua state");
  lua_pushcfunction(m_State, AddTraceback);
  m_Traceback = luaL_ref(m_State, LUA_REGISTRYINDEX);
}

void LuaCore::Close() {
  m_Open = false;
  // A script is still running on the state, so the core holds itself until the outermost Entry
  // closes it.
  if (inCall()) {
    m_Closing = shared_from_this();
    return;
  }
  fileLoader = nullptr;
  lua_close(std::exchange(m_State, nullptr));
}

void LuaCore::Hold(lua_State* L, int index, LuaHandle& handle) {
  // The flag is only a hint: a stale false merely puts the release off to a later call.
  if (m_HasDropped.load(std::memory_order_relaxed)) ReleaseDropped();
  const void* identity = lua_isthread(L, index) ? lua_tothread(L, index) : lua_topointer(L, index);
  // luaL_ref pops what it stores, so it gets a copy and the caller's stack stays as it was.
  lua_pushvalue(L, index);
  handle.m_Slot = std::make_shared<LuaSlot>(shared_from_this(), luaL_ref(L, LUA_REGISTRYINDEX), identity);
  ++m_References;
}

void LuaCore::PushHandle(lua_State* L, const LuaHandle& handle) const {
  if (!handle) return lua_pushnil(L);
  // A reference is just a number in one state's registry, and in another it would name some
  // unrelated value.
  if (handle.m_Slot->core.get() != this) throw Error("a value cannot pass from one Lua state to another");
  lua_rawgeti(L, LUA_REGISTRYINDEX, handle.m_Slot->ref);
}

LuaValue LuaCore::ToValue(lua_State* L, int index) {
  LuaValue value;
  switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
      break;
    case LUA_TBOOLEAN:
      value.m_Value = lua_toboolean(L, index) != 0;
      break;
    case LUA_TNUMBER:
      value.m_Value = lua_tonumber(L, index);
      break;
    case LUA_TSTRING:
      value.m_Value.emplace<std::string>(StringAt(L, index));
      break;
    case LUA_TTABLE:
      Hold(L, index, value.m_Value.emplace<LuaTableRef>());
      break;
    case LUA_TFUNCTION:
      Hold(L, index, value.m_Value.emplace<LuaFunctionRef>());
      break;
    case LUA_TTHREAD:
      Hold(L, index, value.m_Value.emplace<LuaThreadRef>());
      break;
    default:
      // Userdata and LuaJIT's cdata have no kind of their own here and travel as plain handles.
      Hold(L, index, value.m_Value.emplace<LuaHandle>());
  }
  return value;
}

void LuaCore::Drop(int ref) {
  // Closing the state has already freed its whole registry.
  if (!open()) return;
  std::scoped_lock lock(m_DroppedMutex);
  m_Dropped.push_back(ref);
  m_HasDropped.store(true, std::memory_order_relaxed);
}

void LuaCore::ReleaseDropped() {
  // The flag is cleared before the list is locked, so a Drop that comes in between sets it again,
  // which costs an empty pass later and loses no reference.
  if (!m_HasDropped.exchange(false) || !open() || !lua_checkstack(m_State, 2)) return;
  std::scoped_lock lock(m_DroppedMutex);
  for (const int ref : m_Dropped) luaL_unref(m_State, LUA_REGISTRYINDEX, ref);
  m_References -= m_Dropped.size();
  m_Dropped.clear();
}

void LuaCore::ProtectedCall(int arguments, int results) {
  // With two arguments and a top of 5, the function lies at 3. The handler goes in at 3 and moves
  // the function to 4; removing it afterwards puts the results where the function was. After an
  // error the handler and message stay for the caller's Entry to clear.
  const int handler = lua_gettop(m_State) - arguments;
  lua_rawgeti(m_State, LUA_REGISTRYINDEX, m_Traceback);
  lua_insert(m_State, handler);
  if (lua_pcall(m_State, arguments, results, handler) != 0) throw Error(std::string(StringAt(m_State, -1)));
  lua_remove(m_State, handler);
}

std::string DescribeError(lua_State* L, lua_State* failed, int index, int level) {
  std::string text = lua_isstring(failed, index) ? std::string(StringAt(failed, index))
                                                 : fmt::format("the error is a {} value", luaL_typename(failed, index));
  // An error that passes through several nested calls keeps the traceback of the innermost one.
  if (text.find("\nstack traceback:") != std::string::npos) return text;
  luaL_traceback(L, failed, "", level);
  std::string traceback(StringAt(L, -1));
  lua_pop(L, 1);
  if (failed != L && lua_status(failed) > LUA_YIELD) RestoreFailedLine(text, traceback);
  text += traceback;
  return text;
}

int RaiseError(lua_State* L) {
  // If the native function ran another Lua thread, LuaJIT still takes that for the current one, and compiled code would
  // go wrong after the script has caught this error. Any call sets it right.
  lua_pushcfunction(L, [](lua_State*) { return 0; });
  lua_call(L, 0, 0);
  // Gives the caller's place, such as "a.lua:4: ", or an empty string where no line is known; it
  // is moved below the text and joined to it.
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

}  // namespace orbis
