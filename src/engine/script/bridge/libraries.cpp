/*
 * Opens the libraries a state offers and then narrows them. The standard set comes first, since
 * the later steps change its globals and its package table: LPeg and cjson are added as loaded
 * modules, the functions that load code are replaced by ones that take source text only, and the
 * prelude rewires print and require. GuardDebugLibrary runs last.
 */
#include "engine/script/bridge/libraries.h"

#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/script/bridge/debug_library.h"

extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace orbis {
namespace {

// Counting with select keeps trailing nils, so print(1, nil) writes both values. Clearing
// package.preload takes away LuaJIT's ffi but keeps its table extensions. Of the searchers, the
// preload one stays first, ours replaces the one for Lua files, and those for native libraries go.
constexpr std::string_view kPrelude = R"(
local write, search = ...
local select, tostring, concat = select, tostring, table.concat

function print(...)
  local texts = {...}
  for index = 1, select("#", ...) do texts[index] = tostring(texts[index]) end
  write(concat(texts, "\t"))
end

for name in pairs(package.preload) do
  if not name:find("^table%.") then package.preload[name] = nil end
end
for index = #package.loaders, 3, -1 do package.loaders[index] = nil end
package.loaders[2] = search
package.loadlib, newproxy, os.exit = nil)";

int WriteLine(lua_State* L) {
  Console::Info(StringAt(L, 1));
  return 0;
}

/// A package's entry may be its folder's "init", as for Lua's own searchers.
int SearchModule(lua_State* L) {
  // A copy, so the loader stays alive while it runs even if the core is given another meanwhile.
  const LuaVM::FileLoader loader = static_cast<LuaCore*>(lua_touserdata(L, lua_upvalueindex(1)))->fileLoader;
  const std::string_view name = StringAt(L, 1);
  std::string missed;
  // For "ui.menu" this asks for "ui.menu" and then "ui.menu.init". A script that is found but does
  // not compile throws from LoadText, so the second name is not tried in its place.
  for (const std::string& asked : {std::string(name), fmt::format("{}.init", name)}) {
    if (const std::optional<ScriptSource> source = loader ? loader(asked) : std::nullopt) {
      LoadText(L, source->text, source->path.empty() ? asked : source->path);
      return 1;
    }
    missed += fmt::format("\n\tno script '{}'", asked);
  }
  // A searcher that finds nothing answers a string, which require adds to its error message.
  PushString(L, missed);
  return 1;
}

/// The answer of Lua's own `load`: the chunk, or nil and the message.
int Loaded(lua_State* L, int status, int environment) {
  if (status != 0) {
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
  }
  // An environment of 0 means the caller takes none. A missing or nil one leaves the chunk with
  // the globals.
  if (environment > 0 && !lua_isnoneornil(L, environment)) {
    lua_pushvalue(L, environment);
    lua_setfenv(L, -2);
  }
  return 1;
}

/// Where a reader's last piece stays while the parser reads it, so that the collector leaves it alone.
constexpr int kPieceSlot = 5;

const char* ReadPiece(lua_State* L, void* /*data*/, size_t* size) {
  lua_pushvalue(L, 1);
  lua_call(L, 0, 1);
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    *size = 0;
    return nullptr;
  }
  if (!lua_isstring(L, -1)) luaL_error(L, "reader function must return a string");
  // The parser reads straight from this string's memory, so it has to stay on the stack until the
  // next piece replaces it.
  lua_replace(L, kPieceSlot);
  return lua_tolstring(L, kPieceSlot, size);
}

// Native, unlike wrappers in Lua, these hold no loader of bytecode where a hook or the debug library could find one.
int Load(lua_State* L) {
  size_t length = 0;
  const char* text = lua_type(L, 1) == LUA_TSTRING ? lua_tolstring(L, 1, &length) : nullptr;
  // As with Lua's own function, a text without a name is its own chunk name.
  const char* name = luaL_optstring(L, 2, text ? text : "=(load)");
  if (text) return Loaded(L, luaL_loadbufferx(L, text, length, name, "t"), 4);
  luaL_checktype(L, 1, LUA_TFUNCTION);
  // Drops extra arguments and fills missing ones with nil, so that the environment is at 4 and the
  // piece slot exists.
  lua_settop(L, kPieceSlot);
  return Loaded(L, lua_loadx(L, ReadPiece, nullptr, name, "t"), 4);
}

// Without a name this reads standard input, as luaL_loadfilex does for null.
int LoadFile(lua_State* L) { return Loaded(L, luaL_loadfilex(L, luaL_optstring(L, 1, nullptr), "t"), 0); }

int RunFile(lua_State* L) {
  // Leaves exactly one slot below the chunk, so everything above it after the call is a result: a
  // top of 4 means three results.
  lua_settop(L, 1);
  if (luaL_loadfilex(L, luaL_optstring(L, 1, nullptr), "t") != 0) return lua_error(L);
  lua_call(L, 0, LUA_MULTRET);
  return lua_gettop(L) - 1;
}

// Stores the module where require looks before it asks any searcher.
void OpenModule(LuaCore& core, const char* name, lua_CFunction open) {
  const LuaCore::Entry L(core);
  lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
  lua_pushcfunction(L, open);
  core.ProtectedCall(0, 1);
  lua_setfield(L, -2, name);
}

}  // namespace

void OpenLibraries(LuaCore& core) {
  const LuaCore::Entry L(core);
  luaL_openlibs(L);
  OpenModule(core, "lpeg", luaopen_lpeg);
  OpenModule(core, "cjson", luaopen_cjson);
  OpenModule(core, "cjson.safe", luaopen_cjson_safe);

  constexpr luaL_Reg kLoaders[] = {{"load", Load}, {"loadstring", Load}, {"loadfile", LoadFile}, {"dofile", RunFile}};
  for (const luaL_Reg& loader : kLoaders) lua_register(L, loader.name, loader.func);
  // The prelude receives WriteLine and SearchModule as write and search, in that order.
  // SearchModule holds the core and not the loader, so a loader set later still takes effect.
  LoadText(L, kPrelude, "[prelude]");
  lua_pushcfunction(L, Exposed<WriteLine>);
  lua_pushlightuserdata(L, &core);
  lua_pushcclosure(L, Exposed<SearchModule>, 1);
  core.ProtectedCall(2, 0);
  GuardDebugLibrary(L);
}

void LoadText(lua_State* L, std::string_view text, std::string_view chunkName) {
  // The leading @ marks the chunk name as a file, so messages begin with the plain path and line.
  if (luaL_loadbufferx(L, text.data(), text.size(), fmt::format("@{}", chunkName).c_str(), "t") == 0) return;
  throw Error(std::string(StringAt(L, -1)));
}

}  // namespace orbis
