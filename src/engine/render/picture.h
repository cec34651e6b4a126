#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace orbis {

/// The longest side of any picture or texture.
inline constexpr int kMaxPictureSize = 8192;

/// An upright block of whole pixels from its lower left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  /// The part that lies within a picture of this size.
  PixelRect Within(int pictureWidth, int pictureHeight) const;
  bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory, row by row from the bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  /// Throws for a side below 1 or above `kMaxPictureSize`.
  static void CheckSize(int width, int height);
  static Picture Filled(int width, int height, Color32 color);
  /// Reads PNG or JPEG; throws for anything else.
  static Picture Decode(std::string_view bytes);

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Color32 at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  /// Lays `source` over this picture with its lower left corner at (x, y); what sticks out is dropped.
  void Paste(const Picture& source, int x, int y);
  std::string EncodePng() const;
};

}  // namespace orbis
