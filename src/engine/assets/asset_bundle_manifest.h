#pragma once

#include "engine/assets/bundle_catalog.h"
#include "engine/assets/importer.h"
#include "engine/scene/asset.h"

namespace orbis {

/// The asset that lists a game's bundles. A bundle that it does not know has no dependencies and no hash.
class AssetBundleManifest : public Asset {
 public:
  static void Describe(TypeBuilder<AssetBundleManifest>& type);
  static DecodedAsset Import(AssetFile file);

  explicit AssetBundleManifest(BundleCatalog catalog) : m_Catalog(std::move(catalog)) {}

  /// Sorted by name.
  std::vector<std::string> GetAllAssetBundles() const;
  /// Direct and indirect.
  std::vector<std::string> GetAllDependencies(const std::string& bundle) const { return EntryOf(bundle).dependencies; }
  std::string GetAssetBundleHash(const std::string& bundle) const { return EntryOf(bundle).hash; }

 private:
  BundleCatalog::Entry EntryOf(const std::string& bundle) const;

  BundleCatalog m_Catalog;
};

}  // namespace orbis
