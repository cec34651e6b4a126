/*
 * Makes the catalog of bundles available as an asset with three queries. `Import` parses the text
 * straight away, so bad text fails while decoding, and the maker only wraps the parsed catalog in
 * an object.
 */
#include "engine/assets/asset_bundle_manifest.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void AssetBundleManifest::Describe(TypeBuilder<AssetBundleManifest>& type) {
  type.Method("GetAllAssetBundles", &AssetBundleManifest::GetAllAssetBundles)
      .Method("GetAllDependencies", &AssetBundleManifest::GetAllDependencies)
      .Method("GetAssetBundleHash", &AssetBundleManifest::GetAssetBundleHash);
}

DecodedAsset AssetBundleManifest::Import(AssetFile file) {
  return {[catalog = BundleCatalog::Parse(file.bytes)] {
    return ImportedAsset{CreateAsset<AssetBundleManifest>(catalog)};
  }};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  // The map is ordered by name, which gives the sorted list.
  for (const auto& [name, entry] : m_Catalog.bundles) names.push_back(name);
  return names;
}

// Returned by value, because an unknown bundle gets a temporary empty entry that no reference
// could outlive.
BundleCatalog::Entry AssetBundleManifest::EntryOf(const std::string& bundle) const {
  const auto found = m_Catalog.bundles.find(bundle);
  return found == m_Catalog.bundles.end() ? BundleCatalog::Entry() : found->second;
}

}  // namespace orbis
