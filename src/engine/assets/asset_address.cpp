/*
 * Splits asset references into owner, asset and part, and gathers them from a JSON document.
 * TryParse does the splitting, and Parse turns its empty result into an error.
 */
#include "engine/assets/asset_address.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {

std::optional<AssetAddress> AssetAddress::TryParse(std::string_view text) {
  std::string_view path = text.substr(text.starts_with('@') ? 1 : 0);
  AssetAddress address;
  if (const size_t colon = path.find(':'); colon != std::string_view::npos) {
    address.part = path.substr(colon + 1);
    path = path.substr(0, colon);
  }

  // Folders belong to a built-in asset's name, but to a bundled asset's bundle.
  size_t slash = path.find('/');
  address.owner = ToLower(path.substr(0, slash));
  // "@Resources/Fonts/Title" splits at the first slash into "resources" and "Fonts/Title",
  // "@ui/common/Frame" at the last into "ui/common" and "Frame".
  if (address.inBundle()) slash = path.rfind('/');
  // Refuses text with no slash, or with nothing before or after it.
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == path.size()) return std::nullopt;
  address.owner = ToLower(path.substr(0, slash));
  address.asset = path.substr(slash + 1);
  return address;
}

AssetAddress AssetAddress::Parse(std::string_view text) {
  if (std::optional<AssetAddress> address = TryParse(text)) return std::move(*address);
  throw Error(R"("{}" is not an asset reference (text that begins with "@" is written "@@"))", text);
}

// Looks at values, not at the keys of objects, and takes the last element first, so the result
// does not follow the document's order. Repeated references stay in.
std::vector<std::string> AssetReferencesIn(const nlohmann::json& document) {
  std::vector<std::string> references;
  // Not recursive, since a file decides how deep it goes.
  std::vector<const nlohmann::json*> waiting = {&document};
  while (!waiting.empty()) {
    const nlohmann::json& value = *waiting.back();
    waiting.pop_back();
    if (value.is_structured()) {
      for (const nlohmann::json& element : value) waiting.push_back(&element);
    } else if (const auto* text = value.get_ptr<const std::string*>()) {
      if (text->starts_with('@') && !text->starts_with("@@")) references.push_back(*text);
    }
  }
  return references;
}

}  // namespace orbis
