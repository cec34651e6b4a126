#include "engine/script/bridge/debug_library.h"

#include <algorithm>
#include <lua.hpp>
#include <string_view>
#include <utility>

namespace orbis {
namespace {

/// The bridge names the Lua that it loads itself in brackets: "[prelude]", "[native member]".
bool IsBridgeSource(std::string_view source) { return source.starts_with("=[") || source.starts_with("@["); }

bool IsUserdata(lua_State* L, int index) {
  const int type = lua_type(L, index);
  return type == LUA_TUSERDATA || type == LUA_TLIGHTUSERDATA;
}

/// Native functions and the bridge's own Lua hold the bridge's tables and pointers in their upvalues and frames.
bool IsBridgeFunction(lua_State* L, int index) {
  if (lua_iscfunction(L, index)) return true;
  lua_Debug info;
  lua_pushvalue(L, index);
  lua_getinfo(L, ">S", &info);
  return IsBridgeSource(info.source);
}

void CheckScriptFunction(lua_State* L, int index) {
  luaL_checktype(L, index, LUA_TFUNCTION);
  if (IsBridgeFunction(L, index)) luaL_argerror(L, index, "a script's function expected, not the framework's");
}

/// The thread that the arguments begin with, or the caller's, and the index of the argument after it.
std::pair<lua_State*, int> ThreadArgument(lua_State* L) {
  if (lua_type(L, 1) == LUA_TTHREAD) return {lua_tothread(L, 1), 2};
  return {L, 1};
}

lua_Debug ScriptFrame(lua_State* L, lua_State* thread, int argument) {
  lua_Debug frame;
  if (!lua_getstack(thread, luaL_checkint(L, argument), &frame)) luaL_argerror(L, argument, "level out of range");
  lua_getinfo(thread, "S", &frame);
  if (std::string_view(frame.what) == "C" || IsBridgeSource(frame.source))
    luaL_argerror(L, argument, "the frame runs a function of the framework's");
  if (!lua_checkstack(thread, 1)) luaL_error(L, "stack overflow");
  return frame;
}

/// A slot without a name may still hold what a native function called from the frame left there.
bool IsNamed(const char* name) { return name && name[0] != '('; }

int GetLocal(lua_State* L) {
  const auto [thread, at] = ThreadArgument(L);
  if (lua_isfunction(L, at)) {
    // The name of a parameter.
    lua_pushvalue(L, at);
    lua_pushstring(L, lua_getlocal(L, nullptr, luaL_checkint(L, at + 1)));
    return 1;
  }
  lua_Debug frame = ScriptFrame(L, thread, at);
  const char* name = lua_getlocal(thread, &frame, luaL_checkint(L, at + 1));
  if (name) lua_xmove(thread, L, 1);
  if (!IsNamed(name)) {
    lua_settop(L, at + 1);
    lua_pushnil(L);
    return 1;
  }
  lua_pushstring(L, name);
  lua_insert(L, -2);
  return 2;
}

int SetLocal(lua_State* L) {
  const auto [thread, at] = ThreadArgument(L);
  luaL_checkany(L, at + 2);
  lua_Debug frame = ScriptFrame(L, thread, at);
  const int slot = luaL_checkint(L, at + 1);
  const char* name = lua_getlocal(thread, &frame, slot);
  if (name) lua_pop(thread, 1);
  if (!IsNamed(name)) {
    lua_pushnil(L);
    return 1;
  }
  lua_settop(L, at + 2);
  lua_xmove(L, thread, 1);
  lua_pushstring(L, lua_setlocal(thread, &frame, slot));
  return 1;
}

int GetUpvalue(lua_State* L) {
  CheckScriptFunction(L, 1);
  const char* name = lua_getupvalue(L, 1, luaL_checkint(L, 2));
  if (!name) return 0;
  lua_pushstring(L, name);
  lua_insert(L, -2);
  return 2;
}

int SetUpvalue(lua_State* L) {
  luaL_checkany(L, 3);
  CheckScriptFunction(L, 1);
  const int index = luaL_checkint(L, 2);
  lua_settop(L, 3);
  const char* name = lua_setupvalue(L, 1, index);
  if (!name) return 0;
  lua_pushstring(L, name);
  return 1;
}

int JoinUpvalues(lua_State* L) {
  for (const int function : {1, 3}) {
    CheckScriptFunction(L, function);
    // The joining itself trusts the numbers.
    if (!lua_getupvalue(L, function, luaL_checkint(L, function + 1)))
      luaL_argerror(L, function + 1, "invalid upvalue index");
    lua_pop(L, 1);
  }
  lua_upvaluejoin(L, 1, luaL_checkint(L, 2), 3, luaL_checkint(L, 4));
  return 0;
}

/// The framework's objects and classes seal their metatables, and so do other libraries' values.
bool IsSealed(lua_State* L, int index) {
  if (IsUserdata(L, index)) return true;
  if (!lua_getmetatable(L, index)) return false;
  lua_pushliteral(L, "__metatable");
  lua_rawget(L, -2);
  const bool sealed = !lua_isnil(L, -1);
  lua_pop(L, 2);
  return sealed;
}

/// A sealed metatable shows what it shows to `getmetatable`.
int GetMetatable(lua_State* L) {
  luaL_checkany(L, 1);
  if (!lua_getmetatable(L, 1)) return 0;
  if (!IsSealed(L, 1)) return 1;
  lua_pushliteral(L, "__metatable");
  lua_rawget(L, -2);
  return 1;
}

int SetMetatable(lua_State* L) {
  luaL_checkany(L, 1);
  luaL_argcheck(L, lua_isnoneornil(L, 2) || lua_istable(L, 2), 2, "nil or table expected");
  if (IsSealed(L, 1)) luaL_argerror(L, 1, "its metatable is sealed");
  lua_settop(L, 2);
  lua_setmetatable(L, 1);
  return 1;
}

int GetEnvironment(lua_State* L) {
  luaL_checkany(L, 1);
  if (IsUserdata(L, 1)) return 0;
  lua_getfenv(L, 1);
  return 1;
}

int SetEnvironment(lua_State* L) {
  luaL_checktype(L, 2, LUA_TTABLE);
  if (IsUserdata(L, 1) || (lua_isfunction(L, 1) && IsBridgeFunction(L, 1)))
    luaL_argerror(L, 1, "the framework's values keep their environments");
  lua_settop(L, 2);
  if (!lua_setfenv(L, 1)) luaL_error(L, "setfenv cannot change the environment of the given object");
  return 1;
}

}  // namespace

void GuardDebugLibrary(lua_State* L) {
  // What reads no value, or none of the bridge's: a frame's function is safe to have, as native functions check
  // everything that they are given.
  constexpr std::string_view kKept[] = {"traceback", "getinfo", "sethook", "gethook", "upvalueid"};
  constexpr luaL_Reg kGuarded[] = {
      {"getlocal", GetLocal},         {"setlocal", SetLocal},        {"getupvalue", GetUpvalue},
      {"setupvalue", SetUpvalue},     {"upvaluejoin", JoinUpvalues}, {"getmetatable", GetMetatable},
      {"setmetatable", SetMetatable}, {"getfenv", GetEnvironment},   {"setfenv", SetEnvironment},
  };
  lua_getglobal(L, "debug");
  for (lua_pushnil(L); lua_next(L, -2); lua_pop(L, 1)) {
    const std::string_view name = lua_tostring(L, -2);
    if (std::find(std::begin(kKept), std::end(kKept), name) != std::end(kKept)) continue;
    lua_pushvalue(L, -2);
    lua_pushnil(L);
    lua_rawset(L, -5);
  }
  for (const luaL_Reg& entry : kGuarded) {
    lua_pushcfunction(L, entry.func);
    lua_setfield(L, -2, entry.name);
  }
  lua_pop(L, 1);
}

}  // namespace orbis
