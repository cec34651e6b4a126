/*
 * Looks a Lua script's source up by name and answers it as text, or nothing when no place has it.
 * `ReadFile` is `Find` without the path. `Find` either asks the script bundle alone or tries the
 * developer's folder and then the resources, so a miss in the bundle does not fall back to loose
 * files. The plain name is tried before its "bridge" variant in each place, so it wins when both
 * exist.
 */
#include "core/lua/lua_custom_res_loader.h"

#include "core/content/asset_bundle_manager.h"
#include "core/log/gated_console.h"
#include "core/text/text_encoding.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

using Source = LuaCustomResLoader::Source;

constexpr std::string_view kExtension = ".lua";

// The name is used as it stands, so "pl.tablex" looks for "pl.tablex.lua" here, while the bundle
// lookup treats the dots as folders. A miss is logged and answered as empty, which lets `Find` go
// on to the next place.
Source ReadFromFolder(std::string_view operation, const Path& folder, std::string_view fileName) {
  const std::string name = WithLuaExtension(fileName);
  GatedConsole::Info(fmt::format("{}({})", operation, name));
  for (const Path& path : {folder / name, folder / "bridge" / name}) {
    if (std::filesystem::is_regular_file(path)) return DecodeFileText(ReadFile(path));
  }
  Console::Info(fmt::format("{}({}) can`t find lua file", operation, name));
  return std::nullopt;
}

}  // namespace

std::string WithLuaExtension(std::string_view name) {
  // The comparison is case-sensitive: "Shop" and "Shop.lua" both give "Shop.lua", but "Shop.LUA"
  // gives "Shop.LUA.lua".
  return std::string(name).append(name.ends_with(kExtension) ? "" : kExtension);
}

Source LuaCustomResLoader::ReadFile(std::string_view fileName) const {
  std::optional<ScriptSource> found = Find(fileName);
  return found ? std::optional(std::move(found->text)) : std::nullopt;
}

std::optional<ScriptSource> LuaCustomResLoader::Find(std::string_view fileName) const {
  if (m_LoadFromBundle) {
    return FindInBundle(fileName, *AssetBundleManager::LoadAssetBundleFromFile(luaBundleName)->MAssetBundle);
  }
  Source source = ReadFromDevelopCustom(fileName);
  if (!source) source = ReadFromResource(fileName);
  return source ? std::optional<ScriptSource>(std::move(*source)) : std::nullopt;
}

Source LuaCustomResLoader::ReadFromBundle(std::string_view fileName, AssetBundle& bundle) {
  std::optional<ScriptSource> found = FindInBundle(fileName, bundle);
  return found ? std::optional(std::move(found->text)) : std::nullopt;
}

std::optional<ScriptSource> LuaCustomResLoader::FindInBundle(std::string_view fileName, AssetBundle& bundle) {
  // The extension has to go before the dots are replaced, or "pl/tablex.lua" would become
  // "pl_tablex_lua". This way "pl.tablex", "pl/tablex" and "pl/tablex.lua" all ask for
  // "pl_tablex.lua.bytes", and then for "bridge_pl_tablex.lua.bytes".
  if (fileName.ends_with(kExtension)) fileName.remove_suffix(kExtension.size());
  const std::string asset = ReplaceAll(ReplaceAll(fileName, "/", "_"), ".", "_") + ".lua.bytes";
  for (const bool bridge : {false, true}) {
    const Ref<TextAsset> text = bundle.LoadAsset<TextAsset>(bridge ? "bridge_" + asset : asset);
    if (!text) continue;
    bundle.Release(*text);
    // The asset's name has lost the folders, but the module's name still has them, as the packer's rule is the
    // same one: a script's path with "/" for each "." or "/" of the name.
    return ScriptSource(text->text(),
                        fmt::format("LuaScripts/{}{}.lua", bridge ? "bridge/" : "", ReplaceAll(fileName, ".", "/")));
  }
  return std::nullopt;
}

Source LuaCustomResLoader::ReadFromDevelopCustom(std::string_view fileName) const {
  return ReadFromFolder("ReadFromDevelopCustom", MDevelopCustom, fileName);
}

Source LuaCustomResLoader::ReadFromResource(std::string_view fileName) {
  const std::string name = WithLuaExtension(fileName);
  const Source source = Resources::ReadText("Lua/" + name);
  return source ? source : Resources::ReadText("Lua/bridge/" + name);
}

// `Find` does not look here; callers who want the streaming folder ask for it themselves.
Source LuaCustomResLoader::ReadFromStreamAssets(std::string_view fileName) {
  return ReadFromFolder("ReadFromStreamAssets", Engine::current().settings().streamingFolder / "LuaScripts", fileName);
}

void LuaCustomResLoader::SetDevelopCustom(std::string_view path) {
  MDevelopCustom = fmt::format("{}/{}", Engine::current().settings().dataFolder.string(), path);
  // With the data folder "/data", "Custom" becomes "/data/Custom/". An empty path gives "/data/",
  // which already ends in the slash and gets no second one.
  if (!MDevelopCustom.ends_with('/')) MDevelopCustom += '/';
}

}  // namespace orbis
