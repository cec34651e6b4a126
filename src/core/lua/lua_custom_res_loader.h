#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/script/lua_vm.h"

namespace orbis {

class AssetBundle;

/// The name, with ".lua" added unless it ends so.
std::string WithLuaExtension(std::string_view name);

/// Finds the source of a Lua file or module: in the script bundle or, without one, in a developer's folder and then
/// among the built-in resources. Each place is also tried with "bridge" before the name.
class LuaCustomResLoader {
 public:
  using Source = std::optional<std::string>;

  explicit LuaCustomResLoader(bool loadFromBundle) : m_LoadFromBundle(loadFromBundle) {}

  /// Throws when the script bundle cannot be loaded.
  Source ReadFile(std::string_view fileName) const;
  /// As `ReadFile`, with the path in the game folder that a script from the bundle was packed from, such as
  /// "LuaScripts/pl/tablex.lua" for "pl.tablex": the name that tracebacks give it.
  std::optional<ScriptSource> Find(std::string_view fileName) const;
  static Source ReadFromBundle(std::string_view fileName, AssetBundle& bundle);
  Source ReadFromDevelopCustom(std::string_view fileName) const;
  static Source ReadFromResource(std::string_view fileName);
  static Source ReadFromStreamAssets(std::string_view fileName);

  /// A folder below the data folder.
  void SetDevelopCustom(std::string_view path);

  /// Empty, or ends in "/".
  std::string MDevelopCustom;
  std::string luaBundleName = "luascripts";

 private:
  static std::optional<ScriptSource> FindInBundle(std::string_view fileName, AssetBundle& bundle);

  bool m_LoadFromBundle;
};

}  // namespace orbis
