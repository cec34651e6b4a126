#pragma once

#include <memory>

#include "engine/ecs/world.h"
#include "engine/scene/singleton.h"
#include "map/world/map_grid.h"
#include "map/world/world_map_info.h"

namespace orbis {

struct WorldInitialize {
  /// A world with the systems that place and draw entities.
  static std::shared_ptr<World> CreateDefault(std::string name);
};

/// Brings up the map's world of entities when it wakes, and takes it down when it is destroyed.
class WorldBootstrap : public MonoSingleton<WorldBootstrap> {
 public:
  static void Describe(TypeBuilder<WorldBootstrap>& type);

  // Both are null while no map is loaded.
  static Ref<orbis::WorldMapInfo>& WorldMapInfo();
  static std::shared_ptr<World>& MapWorld();

  static Vector2Int GetTileCoord(float x, float z, int tileSize, int worldHeight, int width, int height) {
    return orbis::GetTileCoord(x, z, tileSize, worldHeight, width, height);
  }
  static Vector3 CastPlane(const Ray& ray) { return CastGround(ray); }

  /// Waking has done everything already.
  void Init() {}
  /// `y` is the world's z.
  void SetOccupiedMapObj(int x, int y, bool isRemove);
  /// The tiles that `Camera` sees now.
  RectInt GetViewRectInt(int tileSize, int worldHeight) const;
  /// Throws when the map names a terrain that it does not have.
  const std::shared_ptr<TerrainObject>& TerrainAt(int row, int col) const;

  Ref<orbis::Camera> Camera;
  /// The map to show.
  Ref<orbis::WorldMapInfo> TestWorldMapInfo;

  // Taken from the map when the component wakes.
  std::vector<std::shared_ptr<TerrainObject>> Terrains;
  std::vector<MeshInstanceRenderer> WorldObjectMeshRenderPool;
  std::vector<MeshInstanceRenderer> WorldTerrainMeshRenderPool;
  orbis::WorldmapTerrainIndex WorldmapTerrainIndex;

 private:
  void Awake() override;
  void OnDestroy() override;

  /// Its own, whatever a script or a second map has since made of `MapWorld`.
  std::shared_ptr<World> m_World;
  std::shared_ptr<World> m_PreviousWorld;
};

}  // namespace orbis
