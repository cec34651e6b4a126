/*
 * Answers requests for assets by turning a path into a `ResourcePath` and asking
 * `AssetBundleManager` for it, and keeps no state of its own. The loads by path or bundle name go
 * through `Find`, after which the asset is either handed out as it is or instantiated by
 * `InstantiateHolder`, which ties the bundle to the instance. The remaining functions pass bundle
 * requests on to the manager, and those that unload do so only once `AssetBundleManager::Init`
 * says yes.
 */
#include "core/content/resource_controller.h"

#include "core/content/asset_bundle_manager.h"
#include "core/log/gated_console.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/timeline/timeline_asset.h"

namespace orbis {
namespace {

constexpr int kForcedCollectionSteps = 3;

// For "UnloadAssetBundle", "ui" and true the line is "UnloadAssetBundle:ui:True".
std::string RequestLine(std::string_view request, std::string_view bundleName, bool flag) {
  return fmt::format("{}:{}:{}", request, bundleName, flag ? "True" : "False");
}

// Registers the instance, not the original, so the bundle stays held for as long as the instance
// lives.
Ref<Object> InstantiateHolder(const Object& original, const ResourcePath& path) {
  Ref<Object> instance = InstantiateObject(original);
  AssetBundleManager::AddAutoUnloadAsset(instance, path.bundle);
  return instance;
}

}  // namespace

// `Defaults` belongs to the function named just before it, so a script may leave out the last flag
// of the unloading calls. `LoadScriptableObject` goes through a lambda because the name also
// stands for a template, and the call picks the plain overload.
void ResourceController::Describe(TypeBuilder<ResourceController>& type) {
  type.Static("LoadObjectEx", &LoadObjectEx)
      .Static("LoadObject", &LoadObject)
      .Static("LoadScriptableObject", [](std::string_view filename) { return LoadScriptableObject(filename); })
      .Static("LoadPrefab", &LoadPrefab)
      .Static("LoadTimelineAsset", &LoadTimelineAsset)
      .Static("LoadText", &LoadText)
      .Static("LoadVideoClip", &LoadVideoClip)
      .Static("LoadObjectAsync", &LoadObjectAsync)
      .Static("GetBundleName", &GetBundleName)
      .Static("LoadAssetBundle", &LoadAssetBundle)
      .Static("LoadAssetBundleAll", &LoadAssetBundleAll)
      .Static("LoadAllAssetBundlesAndLoadAllAssets", &LoadAllAssetBundlesAndLoadAllAssets)
      .Static("LoadAssetBundlesByNameAndLoadAllAssets", &LoadAssetBundlesByNameAndLoadAllAssets)
      .Static("UnloadAssetBundle", &UnloadAssetBundle)
      .Defaults(false)
      .Static("GMUnloadAssetBundle", &GMUnloadAssetBundle)
      .Defaults(false)
      .Static("CollectUnloadAsset", &CollectUnloadAsset)
      .Defaults(false);
  DescribePictures(type);
}

Ref<Object> ResourceController::LoadObjectEx(std::string_view filename) {
  const auto path = ResourcePath::InLowerCase(filename);
  // Every asset is an `Object`, so only a missing one is logged here, not one of an unexpected
  // type.
  const Ref<Object> original = FindOrLog(path, TypeOf<Object>(), "object");
  return original ? InstantiateHolder(*original, path) : nullptr;
}

Ref<SceneObject> ResourceController::LoadObject(std::string_view filename) {
  return LoadObjectEx(filename).As<SceneObject>();
}

Ref<ScriptableObject> ResourceController::LoadScriptableObject(std::string_view filename) {
  return LoadObjectEx(filename).As<ScriptableObject>();
}

Ref<SceneObject> ResourceController::LoadPrefab(std::string_view path) {
  auto prefab = Find(ResourcePath::AsGiven(path)).As<SceneObject>();
  // Reached for an asset of another type as well, since the cast gives null for it.
  if (!prefab) Console::Error(fmt::format("can not find object {}", path));
  return prefab;
}

Ref<TimelineAsset> ResourceController::LoadTimelineAsset(std::string_view path) {
  Console::Info(fmt::format("ResourceController.LoadTimelineAsset({})", path));
  return Find(ResourcePath::AsGiven(path)).As<TimelineAsset>();
}

std::optional<std::string> ResourceController::LoadText(std::string_view bundleName, std::string_view filename) {
  const auto asset = Load<TextAsset>(bundleName, filename);
  // No value means that there is no such text asset; a text that is empty still comes back as a
  // string.
  if (!asset) return std::nullopt;
  Resources::UnloadAsset(asset);
  return asset->text();
}

Ref<VideoClip> ResourceController::LoadVideoClip(std::string_view videoName) {
  return Resources::Load<VideoClip>(videoName);
}

// Registers no holder, so a later collection may unload the bundle while the caller still has this
// pointer.
std::shared_ptr<AssetBundle> ResourceController::LoadAssetBundle(const std::string& bundleName) {
  return AssetBundleManager::LoadAssetBundleFromFile(bundleName)->MAssetBundle;
}

void ResourceController::LoadAssetBundleAll(const std::string& bundleName) {
  AssetBundleManager::LoadAssetBundleAll(bundleName);
}

void ResourceController::LoadAllAssetBundlesAndLoadAllAssets(bool loadAssets) {
  AssetBundleManager::LoadAllAssetBundlesAndLoadAllAssets(loadAssets);
}

void ResourceController::LoadAssetBundlesByNameAndLoadAllAssets(const std::string& bundleName, bool loadAssets) {
  Console::Info(RequestLine("LoadAssetBundlesByNameAndLoadAllAssets", bundleName, loadAssets));
  // Opens the bundle in either case; `loadAssets` only decides whether its assets are loaded as
  // well.
  LoadAssetBundle(bundleName);
  if (loadAssets) {
    Console::Info("LoadAllAssetBundles, loadAssets:" + bundleName);
    LoadAssetBundleAll(bundleName);
  }
  Console::Info("over");
}

void ResourceController::UnloadAssetBundle(const std::string& bundleName, bool force) {
  GatedConsole::Info(RequestLine("UnloadAssetBundle", bundleName, force));
  // Before the manager is initialised there is nothing to unload, and the request ends with the
  // log line.
  if (AssetBundleManager::Init()) AssetBundleManager::AutoUnloadAssetBundle(bundleName, force);
}

void ResourceController::GMUnloadAssetBundle(const std::string& bundleName, bool force) {
  Console::Info(RequestLine("UnloadAssetBundle", bundleName, force));
  if (AssetBundleManager::Init()) AssetBundleManager::UnLoadBundle(bundleName, force);
}

void ResourceController::CollectUnloadAsset(bool force) {
  if (!AssetBundleManager::Init()) return;
  // The forced way collects within this call, while the other only asks for a collection that
  // comes later.
  if (force) return AssetBundleManager::CollectAutoUnloadAssetInternal(kForcedCollectionSteps);
  AssetBundleManager::CollectAutoUnloadAsset();
}

// Logs nothing and checks no type, which is left to the callers. Null means either that the
// manager gave no load or that the load has no asset.
Ref<Object> ResourceController::Find(const ResourcePath& path) {
  const auto load = AssetBundleManager::LoadAsset(path.bundle, path.asset);
  return load ? load->GetAsset() : nullptr;
}

Ref<Object> ResourceController::FindOrLog(const ResourcePath& path, const TypeInfo& type, std::string_view what) {
  // The type is tested on the asset itself, so one of the wrong type is logged and answered like a
  // missing one.
  if (Ref<Object> asset = Find(path); asset && asset->type().IsA(type)) return asset;
  Console::Error(fmt::format("can not find {} {} from bundle {}", what, path.asset, path.bundle));
  return nullptr;
}

Ref<Object> ResourceController::InstantiateTyped(std::string_view filename, const TypeInfo& type) {
  const auto path = ResourcePath::InLowerCase(filename);
  // The type is tested before anything is instantiated, so a mismatch leaves no stray instance in
  // the scene and no holder on the bundle.
  if (const Ref<Object> asset = Find(path); asset && asset->type().IsA(type)) return InstantiateHolder(*asset, path);
  Console::Error(fmt::format("can not load object {} from {}", path.asset, path.bundle));
  return nullptr;
}

}  // namespace orbis
