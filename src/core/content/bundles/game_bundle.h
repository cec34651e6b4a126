/*
 * Splits a bundle name into base and variant and joins them again to look up a hash in the
 * manifest.
 */
#pragma once

#include <string>

#include "engine/assets/asset_bundle_manifest.h"
#include "engine/base/text.h"

namespace orbis {

/// The pieces of a bundle name of the form "name.variant".
struct GameBundle {
  static GameBundle FromBundleName(std::string_view name, Ref<AssetBundleManifest> manifest) {
    // "ui.hd" gives "ui" and "hd"; a third piece would be dropped.
    const std::vector<std::string_view> pieces = Split(name, '.');
    return {std::move(manifest), std::string(pieces[0]), "", std::string(pieces.size() > 1 ? pieces[1] : "")};
  }

  std::string BundleUseName() const { return BundleName + "." + Variant; }
  std::string BundlePath() const {
    return HashString.empty() ? BundleUseName() : BundleName + "_" + HashString + "." + Variant;
  }
  // Needs a manifest. With `HashString` "1f" the name looked up is "ui_1f.hd", without one
  // "ui.hd".
  std::string Hash() const { return Manifest->GetAssetBundleHash(BundlePath()); }

  Ref<AssetBundleManifest> Manifest;
  std::string BundleName;
  std::string HashString;
  std::string Variant;
};

}  // namespace orbis
