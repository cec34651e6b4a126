/*
 * Opens asset bundles, at once or over several frames, and records them in a shared registry that
 * the rest of the manager works from. The order of setup matters: initialize from a file, let one
 * `Update` install the manifest, then build the dependency tables. Synchronous calls fill the
 * registry directly, while asynchronous ones queue operations that `Update` steps each frame until
 * they answer false. A finished file operation then moves its bundle, or its error, into the
 * registry, where waiting asset loads find it.
 */
#include "core/content/asset_bundle_manager.h"

#include "core/content/bundles/bundle_registry.h"
#include "core/content/bundles/download_operation.h"
#include "core/content/bundles/level_operation.h"
#include "core/content/resource_manager.h"
#include "core/log/gated_console.h"
#include "engine/base/error.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

constexpr const char* kManifestAsset = "AssetBundleManifest";

BundleRegistry& Registry() { return BundleRegistry::current(); }

// The queue and the caller share the operation, so it outlives its removal from the queue for as
// long as the caller keeps it.
template <class Operation, class... Arguments>
std::shared_ptr<Operation> Enqueue(const Arguments&... arguments) {
  auto operation = std::make_shared<Operation>(arguments...);
  Registry().operations.push_back(operation);
  return operation;
}

// Opens just this bundle, or returns the record it already has. An earlier download error is
// erased only after success, so `TryGetLoadedAssetBundle` no longer reports it.
std::shared_ptr<LoadedAssetBundle> OpenAlone(const std::string& name) {
  BundleRegistry& registry = Registry();
  if (const auto found = registry.loaded.find(name); found != registry.loaded.end()) return found->second;
  auto bundle = ResourceManager::Required().LoadFromFile(name);
  if (!bundle) throw Error(name);
  registry.downloadingErrors.erase(name);
  return registry.loaded[name] = std::make_shared<LoadedAssetBundle>(std::move(bundle));
}

void StartOpening(const std::string& name) {
  BundleRegistry& registry = Registry();
  // Makes repeated requests harmless: a waiting asset load asks again every frame, and only a
  // bundle that is neither open nor on its way gets a new operation.
  if (registry.loaded.contains(name) || registry.downloading.contains(name)) return;
  AssetBundleManager::Log(AssetBundleManager::LogType::Warning,
                          "AssetBundleManager:LoadAssetBundleFromFileInternal(" + name + ")");
  Enqueue<AssetBundleDownloadFromFileOperation>(name, ResourceManager::Required().LoadFromFileAsync(name));
  registry.downloading.insert(name);
  registry.downloadingErrors.erase(name);
}

// Turns the result of a finished file operation into a registry entry. The name leaves
// `downloading` in every case, so a bundle that failed can be requested again.
void FinishOpening(const AssetBundleDownloadOperation& download) {
  BundleRegistry& registry = Registry();
  const std::string& name = download.assetBundleName();
  registry.downloading.erase(name);
  // A synchronous load may have opened the bundle in the meantime; its record stays, since callers
  // may already hold it.
  if (registry.loaded.contains(name)) return;
  if (!download.error().empty()) {
    registry.downloadingErrors[name] =
        fmt::format("Failed downloading bundle {} from {}: {}", name, download.GetSourceUrl(), download.error());
  } else if (download.loadedAssetBundle()->MAssetBundle->isOpen()) {
    registry.loaded[name] = download.loadedAssetBundle();
    GatedConsole::Warning("Load AssetBundle ----> " + name);
  }
}

}  // namespace

std::shared_ptr<AssetBundleLoadManifestOperationSync> AssetBundleManager::InitializeFromFile() {
  return InitializeFromFile(ResourceManager::ManifestName());
}

std::shared_ptr<AssetBundleLoadManifestOperationSync> AssetBundleManager::InitializeFromFile(
    const std::string& manifestBundleName) {
  if (!Instance()) {
    SceneObject& object = SceneObject::Create("AssetBundleManager");
    object.AddComponent<AssetBundleManager>();
    DontDestroyOnLoad(object);
  }
  // Comes before the manifest bundle is opened, so that `OpenAlone` reads it anew instead of
  // returning an open one, and before the operation is queued, since it empties the queue.
  Reset();
  const auto bundle = LoadAssetBundleFromFile(manifestBundleName, true)->MAssetBundle;
  const auto manifest = bundle->LoadAsset<AssetBundleManifest>(kManifestAsset);
  if (!manifest) throw Error("the bundle {} holds no manifest", manifestBundleName);
  return Enqueue<AssetBundleLoadManifestOperationSync>(manifestBundleName, std::string(kManifestAsset), manifest);
}

void AssetBundleManager::InitAutoManage() {
  BundleRegistry& registry = Registry();
  if (!registry.manifest) throw Error("the bundle manifest has not been loaded");
  registry.holders.clear();
  registry.dependencies.clear();
  registry.dependants.clear();
  registry.order = registry.manifest->GetAllAssetBundles();
  for (const std::string& name : registry.order) {
    // Every bundle of the manifest gets an entry, even one without dependencies, so `LoadAsset`
    // can take a missing entry to mean an unknown name.
    registry.dependencies[name] = registry.manifest->GetAllDependencies(name);
    // The same relation turned round: if "ui" depends on "shared", then `dependants["shared"]`
    // holds "ui". Unloading uses it to see who still needs a bundle.
    for (const std::string& dependency : registry.dependencies[name]) registry.dependants[dependency].push_back(name);
  }
  registry.init = true;
}

bool AssetBundleManager::Init() { return Registry().init; }

void AssetBundleManager::Reset() {
  BundleRegistry& registry = Registry();
  registry.dirty = registry.init = false;
  // The map is emptied before the first bundle closes, so code that looks into the registry during
  // an unload finds nothing open and cannot disturb the loop.
  for (const auto& [name, bundle] : std::exchange(registry.loaded, {})) bundle->OnUnload(false);
  registry.order.clear();
  registry.dependencies.clear();
  registry.holders.clear();
  registry.daemons.clear();
  registry.downloadingErrors.clear();
  registry.downloading.clear();
  registry.operations.clear();
}

Ref<AssetBundleManifest> AssetBundleManager::AssetBundleManifestObject() { return Registry().manifest; }

void AssetBundleManager::SetAssetBundleManifestObject(Ref<AssetBundleManifest> manifest) {
  Registry().manifest = std::move(manifest);
}

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::LoadAssetBundleFromFile(const std::string& assetBundleName,
                                                                               bool isLoadingAssetBundleManifest) {
  // The manifest's bundle is opened before there are tables to look its dependencies up in. For an
  // open bundle, `OpenAlone` just returns the record.
  const bool alone = isLoadingAssetBundleManifest || Registry().loaded.contains(assetBundleName);
  return alone ? OpenAlone(assetBundleName) : OpenWithDependencies(assetBundleName);
}

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::OpenWithDependencies(const std::string& assetBundleName) {
  auto bundle = OpenAlone(assetBundleName);
  // Goes one level deep: it opens the names listed for this bundle and does not look up theirs in
  // turn. A dependency that fails throws, and what was opened before it stays open.
  for (const std::string& dependency : Registry().DependenciesOf(assetBundleName)) OpenAlone(dependency);
  return bundle;
}

void AssetBundleManager::LoadAssetBundleFromFileAsync(const std::string& assetBundleName) {
  // Asked before `StartOpening`, which adds the name to `downloading`; afterwards the answer would
  // be true even for a first request, and the missing manifest would go unreported.
  const bool known = Registry().loaded.contains(assetBundleName) || Registry().downloading.contains(assetBundleName);
  StartOpening(assetBundleName);
  if (!known && !Registry().manifest) {
    Log(LogType::Error, "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
  }
  for (const std::string& dependency : Registry().DependenciesOf(assetBundleName)) StartOpening(dependency);
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAsset(const std::string& assetBundleName,
                                                                             std::string_view assetName) {
  if (!Registry().dependencies.contains(assetBundleName)) {
    GatedConsole::Error("Bundle Name Error -> " + assetBundleName);
    return nullptr;
  }
  std::string error;
  auto bundle = GetLoadedAssetBundle(assetBundleName, error);
  // Also reached when the bundle itself is open but one of its dependencies is not; this opens
  // whatever is lacking.
  if (!bundle) bundle = OpenWithDependencies(assetBundleName);
  // The asset is loaded by the time the operation exists, so it reads as done and is not queued.
  return std::make_shared<AssetBundleLoadAssetOperationSimulation>(bundle->MAssetBundle->LoadAsset(assetName));
}

std::shared_ptr<AssetBundleLoadAssetOperationFull> AssetBundleManager::LoadAssetFromFileAsync(
    const std::string& assetBundleName, const std::string& assetName, const TypeInfo& type) {
  Log(LogType::Warning, fmt::format("Loading {} from {} bundle", assetName, assetBundleName));
  // Queues the file operations ahead of the asset operation, so that `Update` steps them first in
  // each frame.
  LoadAssetBundleFromFileAsync(assetBundleName);
  // Withdraws a collection that was asked for earlier, which could otherwise close bundles that
  // this load relies on but that nothing holds yet.
  SetDirty(false);
  // The scene's name is taken now, at the request; the operation compares it with the active scene
  // later to tell whether the load is still wanted.
  return Enqueue<AssetBundleLoadAssetOperationFull>(assetBundleName, assetName, type,
                                                    Engine::current().scenes().active().name());
}

std::shared_ptr<AssetBundleLoadLevelOperation> AssetBundleManager::LoadLevel(const std::string& assetBundleName,
                                                                             const std::string& levelName,
                                                                             bool isAdditive) {
  Log(LogType::Info, fmt::format("LoadLevelAsync Loading {} from {} bundle", levelName, assetBundleName));
  // The bundle and its dependencies open synchronously here; only the level itself is left to the
  // queued operation.
  LoadAssetBundleFromFile(assetBundleName);
  SetDirty(false);
  return Enqueue<AssetBundleLoadLevelOperation>(assetBundleName, levelName, isAdditive);
}

void AssetBundleManager::LoadAssetBundleAll(const std::string& assetBundleName) {
  OpenWithDependencies(assetBundleName)->MAssetBundle->LoadAllAssets();
}

void AssetBundleManager::LoadAllAssetBundlesAndLoadAllAssets(bool loadAssets) {
  GatedConsole::Info(fmt::format("LoadAllAssetBundlesAndLoadAllAssets:{}", loadAssets ? "True" : "False"));
  if (!Registry().manifest) return GatedConsole::Info("bundleNames is null");
  for (const std::string& name : Registry().manifest->GetAllAssetBundles()) {
    GatedConsole::Info("LoadAllAssetBundles:" + name);
    LoadAssetBundleFromFile(name);
    // A bundle named "levels/one" is opened but its assets are not loaded.
    if (!loadAssets || name.starts_with("levels")) continue;
    GatedConsole::Info("LoadAllAssetBundles, loadAssets:" + name);
    LoadAssetBundleAll(name);
  }
  GatedConsole::Info("LoadAllAssetBundles:over");
}

std::shared_ptr<LoadedAssetBundle> AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                            std::string& error) {
  if (!Registry().loaded.contains(assetBundleName)) {
    GatedConsole::Info("GetLoadedAssetBundle(" + assetBundleName + ") can`t find, need load");
  }
  std::shared_ptr<LoadedAssetBundle> bundle;
  TryGetLoadedAssetBundle(assetBundleName, error, bundle);
  return bundle;
}

bool AssetBundleManager::TryGetLoadedAssetBundle(const std::string& assetBundleName, std::string& error,
                                                 std::shared_ptr<LoadedAssetBundle>& loadedAssetBundle) {
  const BundleRegistry& registry = Registry();
  BundleRegistry::Names needed = registry.DependenciesOf(assetBundleName);
  // The bundle goes last, so its own error replaces that of a dependency. It also makes `allOpen`
  // cover the bundle itself, without which the `at` below could throw.
  needed.push_back(assetBundleName);
  bool allOpen = true;
  error.clear();
  for (const std::string& name : needed) {
    // The loop does not stop at the first closed bundle, since a later one may have an error to
    // report. No error and a false answer together mean that the load is still pending or was
    // never started.
    allOpen &= registry.loaded.contains(name);
    if (registry.downloadingErrors.contains(name)) error = registry.downloadingErrors.at(name);
  }
  loadedAssetBundle = allOpen ? registry.loaded.at(assetBundleName) : nullptr;
  return allOpen;
}

void AssetBundleManager::Log(LogType logType, std::string_view text) {
  const std::string line = fmt::format("[AssetBundleManager] {}", text);
  // Errors pass whatever the logging mode; the other types need `LogMode::All`.
  if (logType == LogType::Error) return GatedConsole::Error(line);
  if (Registry().loggingMode != LogMode::All) return;
  logType == LogType::Warning ? GatedConsole::Warning(line) : GatedConsole::Info(line);
}

void AssetBundleManager::Update() {
  auto& operations = Registry().operations;
  // By position, since a step runs scripts, which may queue further loads or reset the manager.
  for (size_t index = 0; index < operations.size();) {
    // A shared copy, so the operation survives its own step even if a script resets the manager
    // and empties the queue.
    const std::shared_ptr<AssetBundleLoadOperation> operation = operations[index];
    bool stays = false;
    Guarded([&] { stays = operation->Update(); });
    if (stays) {
      // Only an operation that stays moves the index on. With A, B and C queued, removing B at
      // index 1 brings C to index 1, where the next round finds it.
      ++index;
    } else if (std::erase(operations, operation) > 0) {
      // Reached only if the operation was still queued. After a reset during the step nothing is
      // erased, and a bundle requested before the reset does not enter the fresh registry.
      if (const auto* download = dynamic_cast<AssetBundleDownloadOperation*>(operation.get())) FinishOpening(*download);
    }
  }
}

}  // namespace orbis
