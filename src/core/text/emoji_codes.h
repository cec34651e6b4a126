#pragma once

#include <optional>
#include <string>

namespace orbis {

/// The text without its emoji codes, such as "[12]"; nothing for an empty text.
std::optional<std::string> WithoutEmojiCodes(std::optional<std::string> content);

}  // namespace orbis
