/*
 * Builds the terrain entities once, on creation, and holds the placing code that map objects
 * share. `OnCreate` gathers the pieces of every block from the `WorldBootstrap` instance, creates
 * all the entities in one call, and then gives each its block and its pose. The instance must
 * exist and have its map copied in by then.
 */
#include "map/world/terrain_system.h"

#include "engine/reflect/type_builder.h"
#include "map/world/world_bootstrap.h"

namespace orbis {

void CoordComponent::Describe(TypeBuilder<CoordComponent>& type) {
  type.Stored("Value", &CoordComponent::m_Value).Property("Value", &CoordComponent::value, &CoordComponent::SetValue);
}

Vector3 TerrainSystem::GetTerrainPos(int row, int col) { return BlockCentre(row, col); }

void TerrainSystem::OnCreate() {
  UpdateAfter<EndFrameBarrier>();
  UpdateBefore<MeshRenderBoundsUpdateSystem>();

  const WorldBootstrap& map = *WorldBootstrap::Instance();
  std::vector<TerrainPartial> pieces;
  // Covers all 169 blocks, the outer ring included, unlike the map objects. A block with a bad
  // terrain throws here, before any entity is made.
  for (int row = 0; row < kBlocksPerSide; ++row) {
    for (int col = 0; col < kBlocksPerSide; ++col) {
      for (const FrozenObject& piece : map.TerrainAt(row, col)->TerrainPartials) pieces.push_back({{row, col}, piece});
    }
  }

  std::vector<Entity> made(pieces.size());
  entities().CreateEntities(
      entities().CreateArchetype<Coord, MeshInstanceRenderer, Position, Rotation, NonUniformScale>(), made);
  // Entities and pieces share an index, so `made` must have the size of `pieces`.
  for (size_t index = 0; index < pieces.size(); ++index) {
    const TerrainPartial& piece = pieces[index];
    const Vector3 position = GetTerrainPos(piece.Coord.Row, piece.Coord.Col) + piece.FrozenObject.Position;
    entities().SetComponent(made[index], piece.Coord);
    PlaceOnMap(entities(), made[index], piece.FrozenObject, position, Scale, map.WorldTerrainMeshRenderPool);
  }
}

void PlaceOnMap(EntityManager& entities, Entity entity, const FrozenObject& placement, Vector3 position, float scale,
                std::span<const MeshInstanceRenderer> pool) {
  // Checked before the first component is set, so a bad index leaves the entity as it was.
  if (placement.MeshrenderIndex < 0 || placement.MeshrenderIndex >= std::ssize(pool)) {
    throw Error("the map has a MeshrenderIndex of {}, and its pool has {} renderers", placement.MeshrenderIndex,
                pool.size());
  }
  entities.SetComponent(entity, Position{position});
  entities.SetComponent(entity, Rotation{placement.Rotation});
  entities.SetComponent(entity, NonUniformScale{placement.Scale * scale});
  entities.SetComponent(entity, pool[placement.MeshrenderIndex]);
}

}  // namespace orbis
