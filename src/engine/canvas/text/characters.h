#pragma once

#include <string>
#include <string_view>

namespace orbis {

/// The characters of UTF-8 text; each invalid sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// `text` with the replacement character in place of each invalid sequence.
std::string RepairUtf8(std::string_view text);
/// The number of characters in valid UTF-8.
int CountCharacters(std::string_view text);

}  // namespace orbis
