/*
 * Converts colours from hexadecimal text and to bytes.
 */
#include "engine/base/color.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/base/maths.h"

namespace orbis {

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
  const size_t digits = text.size() <= 4 ? 1 : 2;
  // Alpha stays 1 when the text gives three channels.
  std::array<float, 4> channels{0, 0, 0, 1};
  for (size_t index = 0; index * digits < text.size(); ++index) {
    const char* first = text.data() + index * digits;
    unsigned value = 0;
    // Parsing stops at the first character that is no digit, so "1g" ends early and is refused.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // One digit means the same as that digit doubled: 8/15 equals 0x88/255.
    channels[index] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color32 Color32::From(const Color& color) {
  // Clamping keeps the cast from wrapping, and rounding takes 0.5 to 128 where truncating would
  // give 127.
  const auto toByte = [](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

}  // namespace orbis
