#pragma once

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"
#include "map/world/map_grid.h"

namespace orbis {

/// Measures which tiles a camera sees, every frame, and tells a script when they change.
class CameraTileRange : public Component {
 public:
  static void Describe(TypeBuilder<CameraTileRange>& type);

  static Vector2Int GetTileCoord(float x, float z, int tileSize, int worldHeight, int width, int height) {
    return orbis::GetTileCoord(x, z, tileSize, worldHeight, width, height);
  }

  /// Takes a table with "GetTileSize", "GetWorldLength" and, if it wants to hear of changes, "OnViewChange", which gets
  /// the first and last column and row as (minX, minY, maxX, maxY), and gets the last ones at once.
  void Init(const LuaTableRef& luaTable);
  /// A scene may leave the tile size to `Init`, and one that it sets below 1 waits for `Init` too.
  bool HasTileSize() const { return TileSize >= 1; }
  /// As of the last frame.
  RectInt GetViewRectInt() const { return CellsAround(m_Corners, TileSize, WorldLength); }
  /// False, with the origin as the point, when the ground is not ahead of the ray.
  bool CastPlane(const Ray& ray, Vector3& hitPoint) const;

  Ref<orbis::Camera> Camera;
  /// Fixes the ground plane when the component wakes.
  Ref<Transform> PlaneTransform;
  int TileSize = 0;
  /// The map's number of rows.
  int WorldLength = 0;

 private:
  void Awake() override;
  void Update() override;
  void Report(const RectInt& range) const;

  Plane m_CastPlane;
  ViewCorners m_Corners;
  LuaTableRef m_LuaTable;
  LuaFunctionRef m_OnViewChange;
  RectInt m_Reported{0, 0, 1, 1};
};

/// Moves an outer range to an inner one whenever the inner is about to leave it, so that the outer changes seldom.
class CameraTileRangeController : public Component {
 public:
  static void Describe(TypeBuilder<CameraTileRangeController>& type);

  Ref<CameraTileRange> OuterCameraTileRange;
  Ref<CameraTileRange> InterCameraTileRange;

 private:
  void LateUpdate() override;
};

}  // namespace orbis
