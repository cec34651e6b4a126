#pragma once

#include "engine/script/bridge/lua_core.h"

// How described types look from Lua. Members are bound on first use, so a new state costs little.
namespace orbis {

/// Gives every exported type its class table, under its namespace or as a global.
void ExportTypes(LuaCore& core);

/// The metatable of the type's proxies.
void PushMetatable(LuaCore& core, lua_State* L, const TypeInfo& type);

/// Pushes the table at a dotted path from the globals, creating the tables that are missing.
void PushTablePath(lua_State* L, std::string_view path);

}  // namespace orbis
