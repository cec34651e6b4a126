#pragma once

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/base/text.h"

namespace orbis {

/// A decimal number as people type it, with a sign and with blanks around it if they like. Nothing for any other text,
/// and for a number that is not finite or that a `T` cannot hold.
template <class T>
std::optional<T> ParseTypedNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T number{};
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(number)) return {};
  return number;
}

}  // namespace orbis
