/*
 * Converts the catalog of bundles from and to JSON, under the one key "bundles".
 */
#include "engine/assets/bundle_catalog.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/reflect/json.h"

namespace orbis {

// Reading needs both fields: an entry without `dependencies` throws, which `Parse` reports as not
// a manifest.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BundleCatalog::Entry, hash, dependencies)

BundleCatalog BundleCatalog::Parse(std::string_view text) {
  try {
    return {ParseJson(text).at("bundles").get<std::map<std::string, Entry>>()};
  } catch (const nlohmann::json::exception& error) {
    throw Error("not a manifest: {}", error.what());
  }
}

std::string BundleCatalog::ToText() const { return nlohmann::json{{"bundles", bundles}}.dump(2) + "\n"; }

}  // namespace orbis
