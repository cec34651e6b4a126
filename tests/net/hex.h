/*
 * Turns pairs of hex digits into raw bytes for tests to compare or send, so "4010" becomes 0x40
 * and 0x10.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"

namespace orbis {

/// Blanks are passed over.
inline std::string FromHex(std::string_view text) {
  const std::string digits = ReplaceAll(text, " ", "");
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  return bytes;
}

}  // namespace orbis
