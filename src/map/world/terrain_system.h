#pragma once

#include "engine/ecs/component_system.h"
#include "engine/ecs/scene_object_entity.h"
#include "map/world/world_map_info.h"

namespace orbis {

/// The block that a piece of terrain belongs to.
struct Coord {
  int Row = 0;
  int Col = 0;
};

class CoordComponent : public ComponentDataWrapper<Coord> {
 public:
  static void Describe(TypeBuilder<CoordComponent>& type);
};

/// Makes the terrain of all blocks when it is created, from the `WorldBootstrap` instance's map. Nothing changes it
/// later.
class TerrainSystem : public ComponentSystem {
 public:
  struct TerrainPartial {
    orbis::Coord Coord;
    orbis::FrozenObject FrozenObject;
  };

  static Vector3 GetTerrainPos(int row, int col);

  float Scale = 1;

 private:
  void OnCreate() override;
};

/// Gives an entity of the map its pose and its look. Throws when the pool lacks the placement's renderer.
void PlaceOnMap(EntityManager& entities, Entity entity, const FrozenObject& placement, Vector3 position, float scale,
                std::span<const MeshInstanceRenderer> pool);

}  // namespace orbis
