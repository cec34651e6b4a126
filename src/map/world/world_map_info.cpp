/*
 * Finds the objects of a tile and the terrain of a block in lists kept row by row, turning a row
 * and a column into one index.
 */
#include "map/world/world_map_info.h"

#include "engine/base/error.h"
#include "map/world/map_grid.h"

namespace orbis {

std::span<const int16_t> TerrainObject::ObjectsOn(int localRow, int localColumn) const {
  const int tile = localRow * kTilesPerBlock + localColumn;
  return tile < std::ssize(TileObjects) ? TileObjects[tile].ObjectIndexes : std::span<const int16_t>();
}

int WorldmapTerrainIndex::GetTerrainIndex(int row, int col) const {
  // With a `Length` of 13, row 2 and column 3 give entry 29.
  const int64_t block = col + int64_t{row} * Length;
  if (block < 0 || block >= std::ssize(TerrainIndexes)) {
    throw Error("the map's TerrainIndexes has no entry for row {}, column {}", row, col);
  }
  return TerrainIndexes[block] - 1;
}

bool WorldmapTerrainIndex::TryGetCoord(int index, int& row, int& col) const {
  if (Length == 0) return false;
  row = index / Length;
  col = index % Length;
  return true;
}

}  // namespace orbis
