#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orbis {

/// What the manifest says of every bundle of a game.
struct BundleCatalog {
  /// The bundle that holds the manifest, and its one file.
  static constexpr std::string_view kBundle = "Bundles";
  static constexpr std::string_view kFile = "AssetBundleManifest.manifest";

  struct Entry {
    /// A checksum of the bundle's files, in hexadecimal.
    std::string hash;
    /// Direct and indirect, sorted.
    std::vector<std::string> dependencies;
  };

  static BundleCatalog Parse(std::string_view text);
  std::string ToText() const;

  std::map<std::string, Entry> bundles;
};

}  // namespace orbis
