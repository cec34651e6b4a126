#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "engine/ecs/mesh_instance_renderer.h"
#include "engine/scene/asset.h"

// The authored content of the world map.
namespace orbis {

/// A piece of terrain or a map object, placed from the centre of its block.
template <class Index>
struct Placement {
  /// Into the renderer pool of its kind.
  Index MeshrenderIndex = 0;
  Vector3 Position;
  Quaternion Rotation;
  Vector3 Scale{1};
};

/// The objects that are shown on one tile; an object may be on several.
template <class Index>
struct TileContent {
  std::vector<Index> ObjectIndexes;
};

using FrozenObject = Placement<int16_t>;
using TileObject = TileContent<int16_t>;

/// The content of a block. One may serve many blocks.
struct TerrainObject {
  std::vector<FrozenObject> TerrainPartials;
  std::vector<FrozenObject> ObjectsInfos;
  /// For each object, whether it gives way when its tile is occupied.
  std::deque<bool> Replacements;
  /// Row by row, from the north-west.
  std::vector<TileObject> TileObjects;

  /// None for a tile beyond the end of the list.
  std::span<const int16_t> ObjectsOn(int localRow, int localColumn) const;
};

/// Which terrain each block has.
struct WorldmapTerrainIndex {
  uint8_t Length = 13;
  /// Row by row, counting terrains from 1.
  std::vector<uint8_t> TerrainIndexes;

  /// Counts terrains from 0. Throws for a block that the list lacks.
  int GetTerrainIndex(int row, int col) const;
  /// False when `Length` is 0.
  bool TryGetCoord(int index, int& row, int& col) const;
};

struct WorldMapInfo : ScriptableObject {
  std::vector<std::shared_ptr<TerrainObject>> Terrains;
  std::vector<MeshInstanceRenderer> WorldObjectMeshRenderPool;
  std::vector<MeshInstanceRenderer> WorldTerrainMeshRenderPool;
  orbis::WorldmapTerrainIndex WorldmapTerrainIndex;
};

// Containers for the tools that make a map; the game does not read them.

struct FrozenObjects : ScriptableObject {
  std::vector<FrozenObject> Partials;
};

struct MeshInstanceRendererPool : ScriptableObject {
  std::vector<MeshInstanceRenderer> MeshInstanceRenderers;
};

struct TerrainObjects : ScriptableObject {
  using ObjectInfo = Placement<int32_t>;
  using TileObject = TileContent<int32_t>;

  std::vector<ObjectInfo> ObjectsInfos;
  std::vector<TileObject> TileObjects;
};

}  // namespace orbis
