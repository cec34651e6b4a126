/*
 * Gets a hero's name from its model's path: "models/knight_battle.json" gives "knight".
 */
#include "editors/common/hero_name.h"

#include "engine/base/text.h"

namespace orbis {

std::string HeroNameOfModel(std::string_view modelPath) {
  // A backslash counts only in a path without forward slashes.
  const size_t slash = modelPath.rfind('/') != std::string_view::npos ? modelPath.rfind('/') : modelPath.rfind('\\');
  std::string_view file = slash == std::string_view::npos ? modelPath : modelPath.substr(slash + 1);
  file = file.substr(0, file.find('.'));
  return ReplaceAll(file, "_battle", "");
}

}  // namespace orbis
