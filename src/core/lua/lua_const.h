#pragma once

#include <string_view>

#include "engine/scene/engine.h"

namespace orbis {

/// Where script tools expect Lua files. The game's own state ignores these: it has `LuaCustomResLoader`.
struct LuaConst {
  static constexpr std::string_view osDir = "Android";
  static constexpr bool openLuaSocket = false;
  static constexpr bool openLuaDebugger = false;

  static Path luaDir() { return Engine::current().settings().dataFolder / "LuaScripts"; }
  static Path bridgeDir() { return luaDir() / "bridge"; }
  static Path luaResDir() { return Engine::current().settings().persistentFolder / osDir / "Lua"; }
  static Path debuggerDir() { return luaResDir() / "debugger"; }
};

}  // namespace orbis
