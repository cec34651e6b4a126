/*
 * Converts between image files and pixel rows that start at the bottom, and clips rectangles to a
 * picture's edges. Decode and EncodePng both go through UpsideDown, since the same flip serves
 * either direction.
 */
#include "engine/render/picture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/base/error.h"

namespace orbis {
namespace {

// The casts between stb's bytes and `Color32` rely on a pixel being exactly this many bytes.
constexpr int kChannels = 4;

/// Files hold their top row first.
Picture UpsideDown(int width, int height, const Color32* pixels) {
  Picture flipped = Picture::Filled(width, height, {});
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels + static_cast<size_t>(y) * width, width, &flipped.at(0, height - 1 - y));
  }
  return flipped;
}

}  // namespace

PixelRect PixelRect::Within(int pictureWidth, int pictureHeight) const {
  // Sums are made in 64 bits, so a far corner beyond the range of int is clamped instead of
  // overflowing. In a picture 10 wide, x = -5 with width 8 gives left 0, right 3 and width 3; x =
  // 12 gives left 10 and width 0.
  const auto edge = [](int64_t value, int limit) { return static_cast<int>(std::clamp<int64_t>(value, 0, limit)); };
  const int left = edge(x, pictureWidth);
  const int bottom = edge(y, pictureHeight);
  return {left, bottom, std::max(0, edge(int64_t{x} + width, pictureWidth) - left),
          std::max(0, edge(int64_t{y} + height, pictureHeight) - bottom)};
}

void Picture::CheckSize(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxPictureSize || height > kMaxPictureSize) {
    throw Error("a picture cannot be {} x {}: each side must be from 1 to {}", width, height, kMaxPictureSize);
  }
}

Picture Picture::Filled(int width, int height, Color32 color) {
  CheckSize(width, height);
  return {width, height, std::vector<Color32>(static_cast<size_t>(width) * height, color)};
}

Picture Picture::Decode(std::string_view bytes) {
  // stb reads further formats, so the leading bytes are compared first to admit just these two.
  const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xff\xd8");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int size = static_cast<int>(std::min<size_t>(bytes.size(), INT_MAX));
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!known || !stbi_info_from_memory(data, size, &width, &height, &channels)) throw Error("not a PNG or JPEG image");
  // Checked on the header alone, before memory is taken for the pixels.
  CheckSize(width, height);
  // Asks for four channels whatever the file holds. The owner frees the pixels even if the flip
  // throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, size, &width, &height, &channels, kChannels), stbi_image_free);
  if (!pixels) throw Error("the image is damaged");
  return UpsideDown(width, height, reinterpret_cast<const Color32*>(pixels.get()));
}

void Picture::Paste(const Picture& source, int x, int y) {
  const PixelRect area = PixelRect{x, y, source.width, source.height}.Within(width, height);
  // Without overlap, the source index below could lie outside its pixels.
  if (area.empty()) return;
  for (int row = area.y; row < area.y + area.height; ++row) {
    // Skips what was cut off at the left: pasted at x = -2, each row starts at source column 2.
    const size_t first = static_cast<size_t>(row - y) * source.width + (area.x - x);
    std::copy_n(&source.pixels[first], area.width, &at(area.x, row));
  }
}

std::string Picture::EncodePng() const {
  const auto append = [](void* file, void* data, int size) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
  };
  const Picture flipped = UpsideDown(width, height, pixels.data());
  std::string file;
  // stb hands over the file in pieces, which the callback joins. The final 0 means rows without
  // padding.
  if (!stbi_write_png_to_func(append, &file, width, height, kChannels, flipped.pixels.data(), 0)) {
    throw Error("cannot encode the picture as PNG");
  }
  return file;
}

}  // namespace orbis
