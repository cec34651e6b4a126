#pragma once

#include <set>
#include <string>

#include "core/content/bundles/asset_operation.h"
#include "core/content/bundles/level_operation.h"
#include "core/content/bundles/loaded_asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/scene/singleton.h"

namespace orbis {

/// The registry of open bundles: it opens them with their dependencies, knows the objects that hold each one open, and
/// unloads those that nothing holds. The component only does the work of each frame. Bundle names are the manifest's,
/// in lower case.
class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
 public:
  enum class LogMode { All, JustErrors };
  enum class LogType { Info, Warning, Error };

  /// Resets and reads the manifest, which takes effect at the manager's next step: wait one frame before
  /// `InitAutoManage`. Throws if there is no manifest.
  static std::shared_ptr<AssetBundleLoadManifestOperationSync> InitializeFromFile();
  static std::shared_ptr<AssetBundleLoadManifestOperationSync> InitializeFromFile(
      const std::string& manifestBundleName);
  /// Builds the tables from the manifest; until then every bundle name is unknown.
  static void InitAutoManage();
  static bool Init();
  /// Closes every bundle, leaves the assets that are in use, and drops the queued operations without a word.
  static void Reset();

  static Ref<AssetBundleManifest> AssetBundleManifestObject();
  static void SetAssetBundleManifestObject(Ref<AssetBundleManifest> manifest);

  /// Opens the dependencies too, unless the bundle was open already. Throws the name of a bundle that cannot be opened.
  static std::shared_ptr<LoadedAssetBundle> LoadAssetBundleFromFile(const std::string& assetBundleName,
                                                                    bool isLoadingAssetBundleManifest = false);
  /// The same, but it also opens the dependencies that an open bundle lacks.
  static std::shared_ptr<LoadedAssetBundle> OpenWithDependencies(const std::string& assetBundleName);
  static void LoadAssetBundleFromFileAsync(const std::string& assetBundleName);
  /// Null, and logged, for a bundle that the manifest does not have.
  static std::shared_ptr<AssetBundleLoadAssetOperation> LoadAsset(const std::string& assetBundleName,
                                                                  std::string_view assetName);
  static std::shared_ptr<AssetBundleLoadAssetOperationFull> LoadAssetFromFileAsync(const std::string& assetBundleName,
                                                                                   const std::string& assetName,
                                                                                   const TypeInfo& type);
  static std::shared_ptr<AssetBundleLoadLevelOperation> LoadLevel(const std::string& assetBundleName,
                                                                  const std::string& levelName, bool isAdditive);
  static void LoadAssetBundleAll(const std::string& assetBundleName);
  /// Leaves out the assets of bundles whose names begin with "levels".
  static void LoadAllAssetBundlesAndLoadAllAssets(bool loadAssets);

  /// Null unless the bundle and all its dependencies are open; `error` then says why if one of them failed to open.
  static std::shared_ptr<LoadedAssetBundle> GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                 std::string& error);
  /// The same without a line in the log.
  static bool TryGetLoadedAssetBundle(const std::string& assetBundleName, std::string& error,
                                      std::shared_ptr<LoadedAssetBundle>& loadedAssetBundle);

  /// No collection unloads the bundle until `obj` is destroyed. Null is passed over.
  static void AddAutoUnloadAsset(const Ref<Object>& obj, const std::string& bundleName);
  /// The bundles that no collection ever unloads.
  static void SetDaemonBundleSet(std::set<std::string> bundles);
  /// Asks for a collection within half a second. It is dropped if a load is queued now or before then.
  static void CollectAutoUnloadAsset();
  /// Collects now, in at most `step` + 1 passes; each frees the dependencies of what the last one unloaded.
  static void CollectAutoUnloadAssetInternal(int step);
  static void SetDirty(bool dirty);
  /// Holds back the collections that have been asked for.
  static void SetLoadingScene(bool isLoadingScene);

  /// Unloads the bundle unless any other depends on it. `force` destroys its assets too.
  static void AutoUnloadAssetBundle(const std::string& bundleName, bool force);
  static void UnLoadBundle(const std::string& bundleName, bool force);
  /// Whether any bundle of the manifest depends on it.
  static bool HasInverseDependency(const std::string& bundleName);
  /// Whether an open bundle does.
  static bool HasInverseDependencyRuntime(const std::string& bundleName);

  static void Log(LogType logType, std::string_view text);
  static std::string FullName(std::string bundleName) { return bundleName; }

 private:
  void Start() override;
  void Update() override;
  Routine CoCollect();
};

}  // namespace orbis
