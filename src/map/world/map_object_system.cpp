/*
 * Follows the camera over the map and creates or destroys object entities as their tiles enter or
 * leave the view. When the range of tiles changes, a search over the blocks in view stamps each
 * object it finds with the search's number and lists those that have no entity yet. Shown objects
 * with an older stamp are then destroyed, and the listed ones are created and placed. `Init` must
 * run first, as it supplies the blocks' terrains and the camera, without which updates do nothing.
 */
#include "map/world/map_object_system.h"

#include "engine/render/camera.h"
#include "map/world/terrain_system.h"
#include "map/world/world_bootstrap.h"

namespace orbis {
namespace {

constexpr float kLift = 10'000;

// Undoes the lift from the height alone: 10003 gives 3, and 9995 gives -5, which was below the
// ground before it was lifted. A height of 3 that was never lifted stays 3.
float RestoredHeight(float height) {
  return height > 100 && height < kLift ? height - kLift : std::fmod(height, kLift);
}

}  // namespace

void MapObjectSystem::TryGetCoord(int key, int& row, int& col) {
  // Key 16,300,042 is row 2, column 3, index 42: a row spans 8,000,000 keys and a column 100,000,
  // so an index must stay below 100,000.
  row = key / kKeysPerRow;
  col = key / kKeysPerBlock % kTilesPerBlock;
}

void MapObjectSystem::TryGetLocalCoord(int worldLength, int row, int col, int worldRow, int worldCol, int& localRow,
                                       int& localCol) {
  localRow = worldRow - worldLength * row;
  localCol = worldCol - worldLength * col;
}

void MapObjectSystem::Init(const WorldBootstrap& worldBootstrap) {
  for (int row = 1; row < kBlocksPerSide - 1; ++row) {
    for (int col = 1; col < kBlocksPerSide - 1; ++col)
      BlockOf(MakeKey(row, col, 0)) = {worldBootstrap.TerrainAt(row, col)};
  }
  Camera = worldBootstrap.Camera;
}

void MapObjectSystem::UnInit() {
  Camera = nullptr;
  // A new number makes every stamp out of date, so the next line destroys all the shown entities.
  ++m_Search;
  DestroyUnVisibleEntities();
  m_Shown.clear();
}

void MapObjectSystem::SetOccupiedMapObj(int x, int z, bool isRemove) {
  if (!RectInt{0, 0, kTilesPerSide * kTileSide, kTilesPerSide * kTileSide}.Contains({x, z})) return;
  const int first = MakeKey(kBlocksPerSide - 1 - z / kBlockSide, x / kBlockSide, 0);
  const MapTerrainObjects& block = BlockOf(first);
  // States are made when a block first comes into view. The outer ring never gets any, and this
  // return keeps its null `TerrainObject` from being dereferenced below.
  if (block.states.empty()) return;
  const TerrainObject& terrain = *block.TerrainObject;
  for (const int index : terrain.ObjectsOn(Length - 1 - z % kBlockSide / kTileSide, x % kBlockSide / kTileSide)) {
    const bool replaceable = index >= 0 && index < std::ssize(terrain.Replacements) && terrain.Replacements[index];
    if (!replaceable || index >= std::ssize(block.states) || !entities().Exists(block.states[index].entity)) continue;
    const Entity entity = block.states[index].entity;
    // Removal starts from the map's own position, so removing an object twice does not lift it
    // twice.
    Vector3 position = isRemove ? PlacedPosition(first + index) : entities().GetComponent<Position>(entity).value;
    position.y = isRemove ? position.y + kLift : RestoredHeight(position.y);
    entities().SetComponent(entity, Position{position});
  }
}

void MapObjectSystem::OnCreate() {
  UpdateAfter<EndFrameBarrier>();
  UpdateBefore<MeshRenderBoundsUpdateSystem>();
  m_MapObjectType = &entities().CreateArchetype<MeshInstanceRenderer, Position, Rotation, NonUniformScale>();
}

void MapObjectSystem::OnUpdate() {
  if (!Camera) return;
  const ViewCorners corners = GroundCorners(*Camera);
  if (!ObjectsMapView.UpdateView(corners)) return;
  // Needed only when the tiles have changed, since a block is 80 whole tiles wide and its range
  // cannot change alone.
  TerrainMapView.UpdateView(corners);
  GetKeyIndexesInViewRegion();
  // Must come before the swap, because it looks for leavers in the old `m_Shown`.
  DestroyUnVisibleEntities();
  m_Shown.swap(m_InView);
  AddNewEntities();
}

void MapObjectSystem::GetKeyIndexesInViewRegion() {
  ++m_Search;
  m_InView.clear();
  m_Arrived.clear();
  const RectInt& blocks = TerrainMapView.ViewRegion;
  // Columns form the outer loop, so that reaching the limit cuts off the east. The bounds skip the
  // ring, whose blocks have no terrain.
  for (int col = std::max(blocks.x, 1); col < std::min(blocks.xMax(), kBlocksPerSide - 1); ++col) {
    for (int row = std::max(blocks.y, 1); row < std::min(blocks.yMax(), kBlocksPerSide - 1); ++row) {
      if (!CollectBlock(row, col)) return;
    }
  }
}

bool MapObjectSystem::CollectBlock(int row, int col) {
  const int first = MakeKey(row, col, 0);
  MapTerrainObjects& block = BlockOf(first);
  const TerrainObject& terrain = *block.TerrainObject;
  block.states.resize(terrain.ObjectsInfos.size());

  const RectInt& tiles = ObjectsMapView.ViewRegion;
  int top = 0, left = 0, bottom = 0, right = 0;
  // Gives the view in the block's own tiles, which the loops clip to 0 to 79. A view of columns
  // 150 to 169 becomes 70 to 89 in block column 1, of which 70 to 79 are searched.
  TryGetLocalCoord(Length, row, col, tiles.y, tiles.x, top, left);
  TryGetLocalCoord(Length, row, col, tiles.yMax(), tiles.xMax(), bottom, right);
  for (int x = std::max(left, 0); x < std::min(right, Length); ++x) {
    for (int y = std::max(top, 0); y < std::min(bottom, Length); ++y) {
      for (const int index : terrain.ObjectsOn(y, x)) {
        // An object may be listed on several tiles, and its stamp lets it through only once per
        // search, so repeats do not count toward the limit.
        if (index < 0 || index >= std::ssize(block.states) || block.states[index].seenIn == m_Search) continue;
        if (m_InView.size() == kMostObjects) return false;
        block.states[index].seenIn = m_Search;
        m_InView.push_back(first + index);
        if (block.states[index].entity == Entity()) m_Arrived.push_back(first + index);
      }
    }
  }
  return true;
}

void MapObjectSystem::DestroyUnVisibleEntities() {
  m_Batch.clear();
  for (const int key : m_Shown) {
    // Clearing the entity makes the object count as arrived when it is next seen.
    if (ObjectState& state = StateOf(key); state.seenIn != m_Search) m_Batch.push_back(std::exchange(state.entity, {}));
  }
  entities().DestroyEntities(m_Batch);
}

void MapObjectSystem::AddNewEntities() {
  m_Batch.resize(m_Arrived.size());
  entities().CreateEntities(*m_MapObjectType, m_Batch);
  // All are noted before any is placed, so that a fault in the map cannot leave entities that nobody destroys.
  for (size_t at = 0; at < m_Arrived.size(); ++at) StateOf(m_Arrived[at]).entity = m_Batch[at];
  const auto& pool = WorldBootstrap::Instance()->WorldObjectMeshRenderPool;
  for (const int key : m_Arrived) {
    PlaceOnMap(entities(), StateOf(key).entity, PlacementOf(key), PlacedPosition(key), Scale, pool);
  }
}

MapObjectSystem::MapTerrainObjects& MapObjectSystem::BlockOf(int key) {
  int row = 0, col = 0;
  TryGetCoord(key, row, col);
  return m_ViewTerrainMaps[row * kBlocksPerSide + col];
}

Vector3 MapObjectSystem::PlacedPosition(int key) {
  int row = 0, col = 0;
  TryGetCoord(key, row, col);
  return BlockCentre(row, col) + PlacementOf(key).Position * Scale;
}

}  // namespace orbis
