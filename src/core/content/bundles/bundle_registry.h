#pragma once

#include <map>
#include <set>
#include <unordered_map>

#include "core/content/asset_bundle_manager.h"

namespace orbis {

/// An object whose life keeps a bundle open.
struct LoadedAssetRecorder {
  Ref<Object> asset;
  std::string assetName;
  std::string bundleName;
};

/// The state behind `AssetBundleManager`'s static operations, and for them alone. It lives as long as the engine.
struct BundleRegistry {
  using Names = std::vector<std::string>;

  static BundleRegistry& current() { return Service<BundleRegistry>(); }

  /// Direct and indirect; none for a bundle that the manifest does not have.
  Names DependenciesOf(const std::string& bundle) const {
    const auto found = dependencies.find(bundle);
    return found == dependencies.end() ? Names() : found->second;
  }

  std::map<std::string, std::shared_ptr<LoadedAssetBundle>> loaded;
  /// Why a bundle's asynchronous open failed, until it is tried again.
  std::map<std::string, std::string> downloadingErrors;
  std::set<std::string> downloading;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> operations;

  Ref<AssetBundleManifest> manifest;
  /// Every bundle of the manifest, in the manifest's order, which is the order in which collections look at them.
  Names order;
  /// Has an entry for every bundle of the manifest.
  std::map<std::string, Names> dependencies;
  std::map<std::string, Names> dependants;
  /// By bundle, then by the holder's identity number.
  std::map<std::string, std::unordered_map<int, LoadedAssetRecorder>> holders;
  std::set<std::string> daemons;

  AssetBundleManager::LogMode loggingMode = AssetBundleManager::LogMode::All;
  bool init = false;
  /// A collection has been asked for.
  bool dirty = false;
  bool loadingScene = false;
};

}  // namespace orbis
