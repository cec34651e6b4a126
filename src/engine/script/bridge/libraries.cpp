#include "engine/script/bridge/libraries.h"

#include "engine/base/console.h"
#include "engine/base/error.h"

extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace orbis {
namespace {

constexpr std::string_view kPrelude = R"(
local write, search = ...
local load, loadfile, select, tostring, concat = load, loadfile, select, tostring, table.concat

function print(...)
  local texts = {...}
  for index = 1, select("#", ...) do texts[index] = tostring(texts[index]) end
  write(concat(texts, "\t"))
end

function _G.load(chunk, name, _, environment) return load(chunk, name, "t", environment or _G) end
function _G.loadfile(path) return loadfile(path, "t") end
function dofile(path) return assert(loadfile(path, "t"))() end
loadstring = _G.load

for name in pairs(package.preload) do
  if not name:find("^table%.") then package.preload[name] = nil end
end
for index = #package.loaders, 3, -1 do package.loaders[index] = nil end
package.loaders[2] = search
package.loadlib, newproxy, os.exit = nil
for name in pairs(debug) do
  if name ~= "traceback" and name ~= "getinfo" then debug[name] = nil end
end)";

int WriteLine(lua_State* L) {
  Console::Info(StringAt(L, 1));
  return 0;
}

/// A package's entry may be its folder's "init", as for Lua's own searchers.
int SearchModule(lua_State* L) {
  const LuaVM::FileLoader loader = static_cast<LuaCore*>(lua_touserdata(L, lua_upvalueindex(1)))->fileLoader;
  const std::string_view name = StringAt(L, 1);
  std::string missed;
  for (const std::string& asked : {std::string(name), fmt::format("{}.init", name)}) {
    if (const std::optional<ScriptSource> source = loader ? loader(asked) : std::nullopt) {
      LoadText(L, source->text, source->path.empty() ? asked : source->path);
      return 1;
    }
    missed += fmt::format("\n\tno script '{}'", asked);
  }
  PushString(L, missed);
  return 1;
}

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

  LoadText(L, kPrelude, "[prelude]");
  lua_pushcfunction(L, Exposed<WriteLine>);
  lua_pushlightuserdata(L, &core);
  lua_pushcclosure(L, Exposed<SearchModule>, 1);
  core.ProtectedCall(2, 0);
}

void LoadText(lua_State* L, std::string_view text, std::string_view chunkName) {
  if (luaL_loadbufferx(L, text.data(), text.size(), fmt::format("@{}", chunkName).c_str(), "t") == 0) return;
  throw Error(std::string(StringAt(L, -1)));
}

}  // namespace orbis
