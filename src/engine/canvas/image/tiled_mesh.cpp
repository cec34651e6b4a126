/*
 * Fills a rectangle with repeated copies of a sprite's middle, framed by its borders where it has
 * them. `BuildTiledMesh` splits each axis into low border, middle and high border. It then either
 * leaves the repeating to the texture, with a single quad, or has `CountTiles` settle the counts
 * before any tile is added. When the quads would pass the limit of one mesh, the counts shrink and
 * the tiles grow to cover the same middle.
 */
#include <fmt/format.h>

#include "engine/base/console.h"
#include "engine/canvas/image/image_mesh.h"

namespace orbis {
namespace {

// Comes to 16250, and is held against all quads of the mesh, borders included.
constexpr double kMaxTiles = 65000 / 4;
constexpr Vector2 kSizeWithoutSprite{100, 100};

/// A stretch of one axis and the texture coordinates at its two ends.
struct Span {
  float from;
  float to;
  float uvFrom;
  float uvTo;
};

/// One axis of a tiled image: a border, the tiles, and the other border.
struct TiledAxis {
  Span low;
  Span middle;
  Span high;
  float tileSize;
  int count = 0;

  float length() const { return middle.to - middle.from; }
  double NeededTiles() const { return length() > 0 && tileSize > 0 ? CeilToInt(length() / tileSize) : 0; }

  Span Tile(int index) const {
    const float from = middle.from + static_cast<float>(index) * tileSize;
    if (from + tileSize <= middle.to) return {from, from + tileSize, middle.uvFrom, middle.uvTo};
    // The last tile is cut at the end of the middle, and its texture with it. With tiles of 100 in
    // a middle from 0 to 250, tile 2 runs from 200 to 250 and shows half of its texture range.
    return {from, middle.to, middle.uvFrom, LerpUnclamped(middle.uvFrom, middle.uvTo, (middle.to - from) / tileSize)};
  }
};

TiledAxis MakeAxis(const ImageGeometry& image, int axis) {
  const Vector4 border = GetAdjustedBorders(image);
  const float min = image.rect.min()[axis];
  const float max = image.rect.max()[axis];
  const Span middle{min + border[axis], max - border[axis + 2], image.innerUv[axis], image.innerUv[axis + 2]};
  const float pixels = (image.hasSprite() ? image.spriteSize : kSizeWithoutSprite)[axis];
  // Uses the sprite's own borders, not the adjusted ones that place the middle: 64 pixels with
  // borders of 8 at 2 pixels per unit give tiles of 24. If the borders leave nothing between them,
  // the whole middle becomes one tile.
  const float tileSize = (pixels - image.border[axis] - image.border[axis + 2]) / image.pixelsPerUnit;
  return {{min, middle.from, image.outerUv[axis], middle.uvFrom},
          middle,
          {middle.to, max, middle.uvTo, image.outerUv[axis + 2]},
          tileSize > 0 ? tileSize : middle.to - middle.from};
}

// Without the centre there are two quads for each row, two for each column and four corners: 10 by
// 5 tiles make 34, against 84 with centre and borders. Doubles keep large products from
// overflowing.
double CountQuads(glm::dvec2 tiles, bool hasBorder, bool fillCenter) {
  if (!fillCenter) return (tiles.x + tiles.y + 2) * 2;
  return hasBorder ? (tiles.x + 2) * (tiles.y + 2) : tiles.x * tiles.y;
}

/// Tile counts that one mesh can hold, at least one each way.
glm::dvec2 ShrinkCounts(glm::dvec2 tiles, bool hasBorder, bool fillCenter) {
  // An axis that needs no tiles would otherwise make the ratio zero or divide by zero.
  tiles = glm::max(tiles, 1.0);
  const double borders = hasBorder && fillCenter ? 2 : 0;
  const double ratio = (tiles.x + borders) / (tiles.y + borders);
  // Spends the whole budget. With the centre, the two counts multiply to the limit, border quads
  // still included; for a bare frame, twice their sum plus the four corners reaches it.
  const double across = fillCenter ? std::sqrt(kMaxTiles / ratio) : (kMaxTiles - 4) / (2 * (1 + ratio));
  // For a thin strip one count is raised to 1, so the other must leave room for it.
  const double most = hasBorder ? kMaxTiles / 3 - 2 : kMaxTiles;
  // The upper bounds hold even when the other count is 1: 5414 tiles with borders make 5416 * 3 =
  // 16248 quads, and a frame of 8122 by 1 makes exactly 16250.
  return glm::floor(
      glm::clamp(glm::dvec2(across, across * ratio) - borders, 1.0, fillCenter ? most : kMaxTiles / 2 - 3));
}

void CountTiles(TiledAxis& x, TiledAxis& y, bool hasBorder, bool fillCenter, std::string_view objectName) {
  glm::dvec2 tiles(x.NeededTiles(), y.NeededTiles());
  // The counts stay 0, so nothing is drawn. With borders the frame is still wanted, even if one
  // axis has no room for tiles.
  if (!hasBorder && tiles.x * tiles.y == 0) return;
  if (CountQuads(tiles, hasBorder, fillCenter) > kMaxTiles) {
    Console::Error(fmt::format(
        "Too many sprite tiles on Image \"{}\". The tile size will be increased. To remove the limit on the number of "
        "tiles, convert the Sprite to an Advanced texture, remove the borders, clear the Packing tag and set the Wrap "
        "mode to Repeat.",
        objectName));
    tiles = ShrinkCounts(tiles, hasBorder, fillCenter);
    x.tileSize = x.length() / static_cast<float>(tiles.x);
    y.tileSize = y.length() / static_cast<float>(tiles.y);
  }
  x.count = TruncateToInt(tiles.x);
  y.count = TruncateToInt(tiles.y);
}

/// The whole middle of an axis, for a texture that does the repeating itself.
Span Repeated(const TiledAxis& axis) {
  // A middle of 250 with tiles of 100 turns texture coordinates 0 to 1 into 0 to 2.5. The tile
  // size is 0 when the middle has no length.
  const float repeats = axis.tileSize != 0 ? axis.length() / axis.tileSize : 0;
  return {axis.middle.from, axis.middle.to, axis.middle.uvFrom * repeats, axis.middle.uvTo * repeats};
}

}  // namespace

void BuildTiledMesh(const ImageGeometry& image, bool fillCenter, std::string_view objectName, MeshBuilder& mesh) {
  const bool hasBorder = image.hasBorder();
  if (!fillCenter && !hasBorder) return;

  const auto add = [&](const Span& across, const Span& up) {
    mesh.AddQuad({across.from, up.from}, {across.to, up.to}, image.color, {across.uvFrom, up.uvFrom},
                 {across.uvTo, up.uvTo});
  };
  TiledAxis x = MakeAxis(image, 0);
  TiledAxis y = MakeAxis(image, 1);
  if (!image.hasSprite() || (image.repeats && !hasBorder)) return add(Repeated(x), Repeated(y));

  CountTiles(x, y, hasBorder, fillCenter, objectName);
  // The counts are needed without the centre too, as the sides below are tiled to match.
  for (int row = 0; fillCenter && row < y.count; ++row) {
    for (int column = 0; column < x.count; ++column) add(x.Tile(column), y.Tile(row));
  }
  if (!hasBorder) return;

  for (int row = 0; row < y.count; ++row) {
    add(x.low, y.Tile(row));
    add(x.high, y.Tile(row));
  }
  for (int column = 0; column < x.count; ++column) {
    add(x.Tile(column), y.low);
    add(x.Tile(column), y.high);
  }
  for (const Span& up : {y.low, y.high}) {
    add(x.low, up);
    add(x.high, up);
  }
}

}  // namespace orbis
