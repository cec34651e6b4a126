/*
 * Converts between UTF-8 and code points, repairing invalid input before it is decoded.
 */
#include "engine/canvas/text/characters.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace orbis {

std::u32string DecodeUtf8(std::string_view text) {
  // Recurses once at most, since repaired text is valid. The check is what permits the unchecked
  // decoding below.
  if (!utf8::is_valid(text.begin(), text.end())) return DecodeUtf8(RepairUtf8(text));
  std::u32string characters;
  // An upper bound: a character takes at least one byte.
  characters.reserve(text.size());
  utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(characters));
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

std::string RepairUtf8(std::string_view text) {
  std::string repaired;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
  return repaired;
}

int CountCharacters(std::string_view text) {
  // Skips continuation bytes, 10xxxxxx in binary, so the bytes C3 A9 count as one.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

}  // namespace orbis
