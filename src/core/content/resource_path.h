#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace orbis {

/// "icon/tech/Sword" is the asset "Sword" of the bundle "icon/tech".
struct ResourcePath {
  static ResourcePath AsGiven(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return {"", std::string(path)};
    return {ReplaceAll(path.substr(0, slash), "\\", "/"), std::string(path.substr(slash + 1))};
  }
  static ResourcePath InLowerCase(std::string_view path) { return AsGiven(ToLower(path)); }

  std::string bundle;
  std::string asset;
};

}  // namespace orbis
