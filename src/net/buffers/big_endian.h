#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace orbis {

template <std::unsigned_integral T>
std::string ToBigEndian(T value) {
  std::string bytes(sizeof(T), '\0');
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<char>(value >> (8 * (sizeof(T) - 1 - i)));
  return bytes;
}

/// Reads the first bytes, of which there must be enough.
template <std::unsigned_integral T>
T FromBigEndian(std::string_view bytes) {
  T value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value = static_cast<T>(value << 8 | static_cast<unsigned char>(bytes[i]));
  return value;
}

}  // namespace orbis
