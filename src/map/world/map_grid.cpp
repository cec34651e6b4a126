/*
 * Turns ground positions into grid cells and camera views into ranges of cells. Each viewport
 * corner becomes a ray, the ray a point on y = 0, and the point a cell, and `CellsAround` boxes
 * the four cells. `MapView` keeps the last box, so that a caller can skip its work while the box
 * stays the same.
 */
#include "map/world/map_grid.h"

#include "engine/base/error.h"
#include "engine/render/camera.h"

namespace orbis {
namespace {

int HoldNear(int64_t cell) {
  constexpr int64_t kFarthest = 1 << 29;
  return static_cast<int>(std::clamp(cell, -kFarthest, kFarthest));
}

}  // namespace

Vector2Int GetTileCoord(float x, float z, int tileSize, int worldHeight, int width, int height) {
  if (tileSize < 1) throw Error("the tile size must be at least 1, not {}", tileSize);
  const auto size = static_cast<float>(tileSize);
  const int column = TruncateToInt((x + size / 2 * (static_cast<float>(width) - 1)) / size);
  const int fromSouth = TruncateToInt((z - size / 2 * (static_cast<float>(height) - 1)) / size);
  // Rows count from the north: with 1040 rows of size 10, z = 25 is cell 2 from the south and so
  // row 1037. The sum is 64 bits wide because `fromSouth` may be near the limits of an int.
  return {HoldNear(column), HoldNear(int64_t{worldHeight} - 1 - fromSouth)};
}

RectInt CellsAround(const ViewCorners& corners, int tileSize, int worldHeight) {
  Vector2Int min(std::numeric_limits<int>::max());
  Vector2Int max(std::numeric_limits<int>::min());
  for (const Vector3& corner : corners) {
    const Vector2Int cell = GetTileCoord(corner.x, corner.z, tileSize, worldHeight);
    min = glm::min(min, cell);
    max = glm::max(max, cell);
  }
  // Both extremes belong to the range, hence the + 1: columns 3 to 7 give a width of 5.
  return {min.x, min.y, max.x - min.x + 1, max.y - min.y + 1};
}

Vector3 CastGround(const Ray& ray) { return ray.GetPoint(-ray.origin.y / ray.direction.y); }

ViewCorners GroundCorners(const Camera& camera) {
  ViewCorners corners;
  std::transform(kViewportCorners.begin(), kViewportCorners.end(), corners.begin(),
                 [&](const Vector2& point) { return CastGround(camera.ViewportPointToRay(point)); });
  return corners;
}

Vector3 BlockCentre(int row, int column) {
  return Vector3(column + 0.5, 0, kBlocksPerSide - row - 0.5) * static_cast<float>(kBlockSide);
}

Vector2Int MapView::GetTileCoord(float x, float z, int width, int height) const {
  return orbis::GetTileCoord(x, z, TileSize, WorldRegion.height, width, height);
}

bool MapView::UpdateView(const ViewCorners& corners) {
  const RectInt region = CellsAround(corners, TileSize, WorldRegion.height);
  // A fresh `ViewRegion` has width 0 and a measured one at least 1, so the first call returns
  // true.
  return std::exchange(ViewRegion, region) != region;
}

}  // namespace orbis
