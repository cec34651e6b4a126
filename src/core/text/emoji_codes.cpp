/*
 * Removes bracketed digits with a pattern compiled once; a text of codes alone gives an empty
 * string, not nothing.
 */
#include "core/text/emoji_codes.h"

#include <re2/re2.h>

namespace orbis {

std::optional<std::string> WithoutEmojiCodes(std::optional<std::string> content) {
  static const RE2 emojiCode(R"(\[[0-9]+\])");
  if (!content || content->empty()) return std::nullopt;
  RE2::GlobalReplace(&*content, emojiCode, "");
  return content;
}

}  // namespace orbis
