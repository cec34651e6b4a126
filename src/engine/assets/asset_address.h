#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbis {

/// Where an asset reference in content points: "@ui/common/Frame", "@Resources/Fonts/Title",
/// "@models/hero/Knight:Idle".
struct AssetAddress {
  /// The owners that are not bundles: the game's built-in resources, and the assets that the engine makes in code.
  static constexpr std::string_view kResources = "resources";
  static constexpr std::string_view kEngine = "engine";

  /// With or without the leading "@". Empty for text that is no address.
  static std::optional<AssetAddress> TryParse(std::string_view text);
  /// Throws instead.
  static AssetAddress Parse(std::string_view text);

  bool inBundle() const { return owner != kResources && owner != kEngine; }

  /// In lower case: a bundle's name, `kResources` or `kEngine`.
  std::string owner;
  std::string asset;
  /// Empty for the asset itself.
  std::string part;
};

/// Every string of a document that is an asset reference, as it is written.
std::vector<std::string> AssetReferencesIn(const nlohmann::json& document);

}  // namespace orbis
