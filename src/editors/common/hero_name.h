#pragma once

#include <string>
#include <string_view>

namespace orbis {

/// The hero that a model file shows: the file's name without its folders and extensions, and without any "_battle".
/// Folders may be cut by "/" or, in a path that has none, by "\".
std::string HeroNameOfModel(std::string_view modelPath);

}  // namespace orbis
