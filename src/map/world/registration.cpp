/*
 * Registers the map's data types and components by name for the reflection system, so that assets
 * and scripts can use them. `RegisterMapWorldTypes` is the entry point: it adds the asset types
 * through `RegisterMapAssets`, then the value types, the world and the components. The names and
 * field strings are what outside data refers to, so renaming a C++ member need not change them,
 * while changing a string does change that contract.
 */
#include "map/world/registration.h"

#include "engine/reflect/type_builder.h"
#include "map/world/camera_tile_range.h"
#include "map/world/terrain_system.h"
#include "map/world/world_bootstrap.h"

namespace orbis {
namespace {

// Registers a placement and its tile list together for one index type, so that the 16-bit and
// 32-bit forms expose the same field names.
template <class Index>
void AddPlacementAndTile(TypeRegistry& types, std::string_view placementName, std::string_view tileName) {
  using Placed = Placement<Index>;
  types.Add<Placed>(placementName)
      .Field("MeshrenderIndex", &Placed::MeshrenderIndex)
      .Field("Position", &Placed::Position)
      .Field("Rotation", &Placed::Rotation)
      .Field("Scale", &Placed::Scale);
  types.Add<TileContent<Index>>(tileName).Compact().Field("ObjectIndexes", &TileContent<Index>::ObjectIndexes);
}

void RegisterMapAssets(TypeRegistry& types) {
  // The 16-bit pair belongs to `TerrainObject`, whose placements `PlaceOnMap` reads.
  AddPlacementAndTile<int16_t>(types, "FrozenObject", "TileObject");
  // Read-only for scripts, as the systems keep indexes into it.
  types.Add<TerrainObject>("TerrainObject")
      .Stored("TerrainPartials", &TerrainObject::TerrainPartials)
      .Stored("ObjectsInfos", &TerrainObject::ObjectsInfos)
      .Stored("Replacements", &TerrainObject::Replacements)
      .Stored("TileObjects", &TerrainObject::TileObjects)
      .ReadOnly("TerrainPartials", &TerrainObject::TerrainPartials)
      .ReadOnly("ObjectsInfos", &TerrainObject::ObjectsInfos)
      .ReadOnly("Replacements", &TerrainObject::Replacements)
      .ReadOnly("TileObjects", &TerrainObject::TileObjects);
  types.Add<WorldmapTerrainIndex>("WorldmapTerrainIndex")
      .Field("Length", &WorldmapTerrainIndex::Length)
      .Field("TerrainIndexes", &WorldmapTerrainIndex::TerrainIndexes);
  types.Add<WorldMapInfo, ScriptableObject>("WorldMapInfo")
      .Field("Terrains", &WorldMapInfo::Terrains)
      .Field("WorldObjectMeshRenderPool", &WorldMapInfo::WorldObjectMeshRenderPool)
      .Field("WorldTerrainMeshRenderPool", &WorldMapInfo::WorldTerrainMeshRenderPool)
      .Field("WorldmapTerrainIndex", &WorldMapInfo::WorldmapTerrainIndex);

  // These pools and lists have `Stored` entries alone, without the `ReadOnly` ones that
  // `TerrainObject` has beside them.
  types.Add<FrozenObjects, ScriptableObject>("FrozenObjects").Stored("Partials", &FrozenObjects::Partials);
  types.Add<MeshInstanceRendererPool, ScriptableObject>("MeshInstanceRendererPool")
      .Stored("MeshInstanceRenderers", &MeshInstanceRendererPool::MeshInstanceRenderers);
  // The same template with 32-bit indexes. The dotted names keep this pair apart from the 16-bit
  // one above.
  AddPlacementAndTile<int32_t>(types, "TerrainObjects.ObjectInfo", "TerrainObjects.TileObject");
  types.Add<TerrainObjects, ScriptableObject>("TerrainObjects")
      .Stored("ObjectsInfos", &TerrainObjects::ObjectsInfos)
      .Stored("TileObjects", &TerrainObjects::TileObjects);
}

}  // namespace

void RegisterMapWorldTypes(TypeRegistry& types) {
  RegisterMapAssets(types);
  // Scripts can read a range but not assign its parts. `xMax` and `yMax` are computed from the
  // other fields at each read, so they cannot disagree with them.
  types.Add<RectInt>("Engine.RectInt")
      .ReadOnly("x", &RectInt::x)
      .ReadOnly("y", &RectInt::y)
      .ReadOnly("width", &RectInt::width)
      .ReadOnly("height", &RectInt::height)
      .Property("xMax", &RectInt::xMax)
      .Property("yMax", &RectInt::yMax)
      .Method("Contains", &RectInt::Contains);
  types.Add<World>("Engine.World").Property("name", &World::name).Property("isCreated", &World::isCreated);
  types.Add<Coord>("Coord").Field("Row", &Coord::Row).Field("Col", &Coord::Col);
  // The types from here on list their members in their own `Describe`, so a new member of
  // `WorldBootstrap`, for example, goes there.
  types.Add<CoordComponent, ComponentDataWrapperBase>("CoordComponent");
  types.Add<WorldBootstrap, Component>("WorldBootstrap");
  types.Add<CameraTileRange, Component>("CameraTileRange");
  types.Add<CameraTileRangeController, Component>("CameraTileRangeController");
}

}  // namespace orbis
