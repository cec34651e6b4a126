#include "core/content/resource_manager.h"

#include "core/clock/time_watcher.h"
#include "core/config/game_config.h"
#include "core/content/asset_bundle_manager.h"
#include "core/content/version.h"
#include "core/log/gated_console.h"
#include "engine/assets/text_asset.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {

void ResourceManager::Describe(TypeBuilder<ResourceManager>& type) {
  type.StaticProperty("Instance", &Instance)
      .Property("ManifestName", [](ResourceManager&) { return ManifestName(); })
      .Method("CheckUserVersionValid", &ResourceManager::CheckUserVersionValid)
      .Method("GetRemoteText", &ResourceManager::GetRemoteText)
      .Method("GetRemoteFileSize", &ResourceManager::GetRemoteFileSize)
      .Method("HasZip", &ResourceManager::HasZip)
      .Method("GetConsecutiveZipSize", &ResourceManager::GetConsecutiveZipSize)
      .Method("StartDownloadZip", &ResourceManager::StartDownloadZip)
      .Method("ExtractZip", &ResourceManager::ExtractZip)
      .Method("RecompressAssetBundleFromTemp", &ResourceManager::RecompressAssetBundleFromTemp)
      .Method("RecompressAssetBundleFromStreamingAssets", &ResourceManager::RecompressAssetBundleFromStreamingAssets)
      .Method("UnloadAllAssetBundles", &ResourceManager::UnloadAllAssetBundles);
}

ResourceManager& ResourceManager::Required() {
  if (!Instance()) throw Error("no ResourceManager is in the scene");
  return *Instance();
}

std::string ResourceManager::ManifestName() { return std::string(BundleCatalog::kBundle); }

Path ResourceManager::ZipDir() { return Engine::current().settings().persistentFolder / "update" / "patches"; }

Path ResourceManager::UserBundlesDir() { return Engine::current().settings().persistentFolder / "update" / "bundles"; }

Path ResourceManager::StreamingAssetsBundlesDir() { return Engine::current().settings().streamingFolder / "Bundles"; }

bool ResourceManager::CheckUserVersionValid() {
  if (std::exchange(m_Checked, true)) return m_Valid;
  m_Valid = false;
  const Path file = UserBundlesDir() / "version.txt";
  m_Valid =
      !std::filesystem::exists(file) || !Version(GameConfig::Text("VersionCode").value_or(""))
                                             .Supersedes(Version(TextAsset::WithoutByteOrderMark(ReadFile(file))));
  return m_Valid;
}

Path ResourceManager::GetAssetBundlePath(const std::string& name) {
  const Path installed = PathInside(UserBundlesDir(), name);
  // A damaged version file must not keep the game from starting: the shipped bundles serve, and an update mends it.
  Guarded([this] { CheckUserVersionValid(); });
  return m_Valid && std::filesystem::is_regular_file(installed) ? installed : StreamingAssetsBundlesDir() / name;
}

std::shared_ptr<AssetBundle> ResourceManager::LoadFromFile(const std::string& name) {
  std::shared_ptr<AssetBundle> bundle;
  TimeWatcher::instance().Start();
  Guarded([&] { bundle = AssetBundle::LoadFromFile(GetAssetBundlePath(name), name); });
  GatedConsole::Info(fmt::format("加载AssetBundle{} 耗时 {:g}", name, TimeWatcher::instance().Stop()));
  return bundle;
}

std::shared_ptr<BundleRequest> ResourceManager::LoadFromFileAsync(const std::string& name) {
  return AssetBundle::LoadFromFileAsync(GetAssetBundlePath(name), name);
}

void ResourceManager::UnloadAllAssetBundles() { AssetBundleManager::Reset(); }

}  // namespace orbis
