#pragma once

#include "engine/assets/asset_library.h"
#include "engine/base/files.h"

namespace orbis {

class AssetBundle;

using BundleRequest = RequestFor<std::shared_ptr<AssetBundle>>;

/// An open bundle file. Content can refer into it by its name until it is unloaded or the last pointer to it goes.
class AssetBundle : public AssetLibrary {
 public:
  static void Describe(TypeBuilder<AssetBundle>& type);

  /// Answers the open bundle of that name if there is one. Throws for a file that is missing or no bundle.
  static std::shared_ptr<AssetBundle> LoadFromFile(const Path& path, const std::string& name);
  static std::shared_ptr<BundleRequest> LoadFromFileAsync(const Path& path, const std::string& name);
  static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

  /// Has a worker rewrite a bundle without compression, as it is installed. A failure leaves `output` as it was.
  static std::shared_ptr<ContentRequest> RecompressAssetBundleAsync(const Path& input, const Path& output);

  using AssetLibrary::AssetLibrary;

  const std::string& name() const { return m_Name; }
  /// With `unloadAllLoadedObjects` the assets that were loaded from it are destroyed, in use or not.
  void Unload(bool unloadAllLoadedObjects) { Close(unloadAllLoadedObjects); }

 private:
  static std::shared_ptr<AssetBundle> Open(std::shared_ptr<const AssetSource> source);

  std::string m_Name;
};

}  // namespace orbis
