#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ecs/component_system.h"
#include "map/world/map_grid.h"
#include "map/world/world_map_info.h"

namespace orbis {

class Archetype;
class WorldBootstrap;

/// Keeps an entity for each map object on the tiles that the map camera sees. The outer ring of blocks shows none.
class MapObjectSystem : public ComponentSystem {
 public:
  /// Beyond this many in view, those furthest to the east are left out.
  static constexpr size_t kMostObjects = 2500;
  static constexpr int Length = kTilesPerBlock;

  /// An object's key holds its block and its index there.
  static int MakeKey(int row, int col, int index) { return row * kKeysPerRow + col * kKeysPerBlock + index; }
  static void TryGetCoord(int key, int& row, int& col);
  static void TryGetLocalCoord(int worldLength, int row, int col, int worldRow, int worldCol, int& localRow,
                               int& localCol);
  static Vector3 CastPlane(const Ray& ray) { return CastGround(ray); }

  void Init(const WorldBootstrap& worldBootstrap);
  void UnInit();

  /// Lifts out of sight, or puts back, the replaceable objects shown on the tile at a point. An object that leaves the
  /// view forgets it.
  void SetOccupiedMapObj(int x, int z, bool isRemove);

  /// Applies to the objects' offsets and sizes.
  float Scale = 1;
  Ref<orbis::Camera> Camera;
  MapView TerrainMapView{kBlockSide, kBlocksPerSide, kBlocksPerSide};
  MapView ObjectsMapView{kTileSide, kTilesPerSide, kTilesPerSide};

 private:
  static constexpr int kKeysPerBlock = 100'000;
  static constexpr int kKeysPerRow = kKeysPerBlock * kTilesPerBlock;

  struct ObjectState {
    Entity entity;
    /// The last search that found it in view.
    uint32_t seenIn = 0;
  };

  struct MapTerrainObjects {
    std::shared_ptr<const orbis::TerrainObject> TerrainObject;
    /// By the objects' indexes, so that a search needs no hashing; filled when the block first comes into view.
    std::vector<ObjectState> states;
  };

  void OnCreate() override;
  void OnUpdate() override;

  void GetKeyIndexesInViewRegion();
  /// False once the limit is reached.
  bool CollectBlock(int row, int col);
  void DestroyUnVisibleEntities();
  void AddNewEntities();

  MapTerrainObjects& BlockOf(int key);
  ObjectState& StateOf(int key) { return BlockOf(key).states[key % kKeysPerBlock]; }
  const FrozenObject& PlacementOf(int key) { return BlockOf(key).TerrainObject->ObjectsInfos[key % kKeysPerBlock]; }
  Vector3 PlacedPosition(int key);

  Archetype* m_MapObjectType = nullptr;
  std::array<MapTerrainObjects, kBlocksPerSide * kBlocksPerSide> m_ViewTerrainMaps;
  uint32_t m_Search = 0;
  std::vector<int> m_Shown;
  // Kept between updates for their room.
  std::vector<int> m_InView;
  std::vector<int> m_Arrived;
  std::vector<Entity> m_Batch;
};

}  // namespace orbis
