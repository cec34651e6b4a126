#pragma once

#include <array>

#include "engine/base/geometry.h"

// The world map lies on the plane y = 0 from the origin to the east (+x) and the north (+z). Columns count from the
// west and rows from the north.
namespace orbis {

class Camera;

inline constexpr int kBlocksPerSide = 13;
inline constexpr int kTilesPerBlock = 80;
inline constexpr int kTileSide = 10;
inline constexpr int kBlockSide = kTilesPerBlock * kTileSide;
inline constexpr int kTilesPerSide = kBlocksPerSide * kTilesPerBlock;

/// Cells from column `x` and row `y`; `xMax` and `yMax` are the first ones beyond.
struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int xMax() const { return x + width; }
  int yMax() const { return y + height; }
  bool Contains(Vector2Int cell) const { return cell.x >= x && cell.x < xMax() && cell.y >= y && cell.y < yMax(); }
  bool operator==(const RectInt&) const = default;
};

/// The ground under a view's corners: left bottom, left top, right top, right bottom.
using ViewCorners = std::array<Vector3, 4>;
inline constexpr std::array<Vector2, 4> kViewportCorners{Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)};

/// The column and row of something `width` by `height` cells large, on a grid of `worldHeight` rows. Positions are cut
/// toward zero, and ones beyond any map are held at a distance where sums of cells cannot overflow.
Vector2Int GetTileCoord(float x, float z, int tileSize, int worldHeight, int width = 1, int height = 1);
/// The cells around the corners, also those outside the map.
RectInt CellsAround(const ViewCorners& corners, int tileSize, int worldHeight);

/// Where the ray's line meets y = 0; not finite for a level ray.
Vector3 CastGround(const Ray& ray);
ViewCorners GroundCorners(const Camera& camera);

Vector3 BlockCentre(int row, int column);

/// Tells when a view has moved to other cells of a grid.
class MapView {
 public:
  MapView(int tileSize, int width, int height) : TileSize(tileSize), WorldRegion{0, 0, width, height} {}

  Vector2Int GetTileCoord(float x, float z, int width, int height) const;
  /// True when `ViewRegion` has changed.
  bool UpdateView(const ViewCorners& corners);

  int TileSize;
  RectInt WorldRegion;
  RectInt ViewRegion;
};

}  // namespace orbis
