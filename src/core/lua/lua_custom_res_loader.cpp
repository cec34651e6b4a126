#include "core/lua/lua_custom_res_loader.h"

#include "core/content/asset_bundle_manager.h"
#include "core/helpers/text_encoding.h"
#include "core/helpers/utils.h"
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

Source ReadFromFolder(std::string_view operation, const Path& folder, std::string_view fileName) {
  const std::string name = WithLuaExtension(fileName);
  Utils::Log(fmt::format("{}({})", operation, name));
  for (const Path& path : {folder / name, folder / "bridge" / name}) {
    if (std::filesystem::is_regular_file(path)) return DecodeFileText(ReadFile(path));
  }
  Console::Info(fmt::format("{}({}) can`t find lua file", operation, name));
  return std::nullopt;
}

}  // namespace

std::string WithLuaExtension(std::string_view name) {
  return std::string(name).append(name.ends_with(kExtension) ? "" : kExtension);
}

Source LuaCustomResLoader::ReadFile(std::string_view fileName) const {
  if (m_LoadFromBundle) {
    return ReadFromBundle(fileName, *AssetBundleManager::LoadAssetBundleFromFile(luaBundleName)->MAssetBundle);
  }
  const Source source = ReadFromDevelopCustom(fileName);
  return source ? source : ReadFromResource(fileName);
}

Source LuaCustomResLoader::ReadFromBundle(std::string_view fileName, AssetBundle& bundle) {
  if (fileName.ends_with(kExtension)) fileName.remove_suffix(kExtension.size());
  const std::string asset = ReplaceAll(ReplaceAll(fileName, "/", "_"), ".", "_") + ".lua.bytes";
  for (const std::string& name : {asset, "bridge_" + asset}) {
    const Ref<TextAsset> text = bundle.LoadAsset<TextAsset>(name);
    if (!text) continue;
    bundle.Release(*text);
    return text->text();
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

Source LuaCustomResLoader::ReadFromStreamAssets(std::string_view fileName) {
  return ReadFromFolder("ReadFromStreamAssets", Engine::current().settings().streamingFolder / "LuaScripts", fileName);
}

void LuaCustomResLoader::SetDevelopCustom(std::string_view path) {
  MDevelopCustom = fmt::format("{}/{}", Engine::current().settings().dataFolder.string(), path);
  if (!MDevelopCustom.ends_with('/')) MDevelopCustom += '/';
}

}  // namespace orbis
