/*
 * Works out which tiles a camera sees and tells a Lua callback when that range changes. Update
 * casts the corners of the view onto a plane and compares the resulting range with the one last
 * reported. Init supplies the tile size, without which the corners are kept current but no range
 * is computed. The controller compares two such ranges, and moves the outer object to the inner
 * one's position when the outer range no longer covers the inner.
 */
#include "map/world/camera_tile_range.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace orbis {
namespace {

int Ask(const LuaTableRef& table, std::string_view name) {
  const auto function = table.Get<LuaFunctionRef>(name);
  if (!function) throw Error("the table given to CameraTileRange.Init has no function {}", name);
  return function.Call<int>();
}

}  // namespace

void CameraTileRange::Describe(TypeBuilder<CameraTileRange>& type) {
  type.Field("Camera", &CameraTileRange::Camera)
      .Field("PlaneTransform", &CameraTileRange::PlaneTransform)
      .Field("TileSize", &CameraTileRange::TileSize)
      .Field("WorldLength", &CameraTileRange::WorldLength)
      .Method("Init", &CameraTileRange::Init)
      .Method("GetViewRectInt", &CameraTileRange::GetViewRectInt);
}

void CameraTileRange::Init(const LuaTableRef& luaTable) {
  // Held in a local until both questions are answered, so a failing table leaves the earlier
  // settings as they were.
  const int tileSize = Ask(luaTable, "GetTileSize");
  if (tileSize < 1) throw Error("GetTileSize must answer at least 1, not {}", tileSize);
  WorldLength = Ask(luaTable, "GetWorldLength");
  TileSize = tileSize;
  m_LuaTable = luaTable;
  m_OnViewChange = luaTable.Get<LuaFunctionRef>("OnViewChange");
  // Tells the new callback at once instead of waiting for the next change.
  Report(m_Reported);
}

bool CameraTileRange::CastPlane(const Ray& ray, Vector3& hitPoint) const {
  const float distance = m_CastPlane.Raycast(ray).value_or(0);
  // Without a hit at a distance above 0, the point becomes the zero vector.
  hitPoint = distance > 0 ? ray.GetPoint(distance) : Vector3();
  return distance > 0;
}

void CameraTileRange::Awake() {
  if (PlaneTransform) m_CastPlane = {PlaneTransform->up(), PlaneTransform->position().y};
}

void CameraTileRange::Update() {
  if (!Camera) return;
  for (size_t corner = 0; corner < m_Corners.size(); ++corner) {
    CastPlane(Camera->ViewportPointToRay(kViewportCorners[corner]), m_Corners[corner]);
  }
  if (!HasTileSize()) return;
  const RectInt range = GetViewRectInt();
  // Noted only afterwards, so that a script that fails hears of the range again.
  if (range != m_Reported) Report(range);
  m_Reported = range;
}

void CameraTileRange::Report(const RectInt& range) const {
  // The maximum is one past the last tile, so x 3 with width 4 is reported as 3 to 6.
  if (m_OnViewChange) m_OnViewChange.Call(range.x, range.y, range.xMax() - 1, range.yMax() - 1);
}

void CameraTileRangeController::Describe(TypeBuilder<CameraTileRangeController>& type) {
  type.Field("OuterCameraTileRange", &CameraTileRangeController::OuterCameraTileRange)
      .Field("InterCameraTileRange", &CameraTileRangeController::InterCameraTileRange);
}

void CameraTileRangeController::LateUpdate() {
  if (!InterCameraTileRange->HasTileSize() || !OuterCameraTileRange->HasTileSize()) return;
  const RectInt inner = InterCameraTileRange->GetViewRectInt();
  const RectInt outer = OuterCameraTileRange->GetViewRectInt();
  // Two opposite corners are enough for upright rectangles. With y inside and outer x from 0 to
  // 10, an inner range of 2 to 6 changes nothing, but 7 to 12 moves the outer object.
  if (outer.Contains({inner.x, inner.y}) && outer.Contains({inner.xMax(), inner.yMax()})) return;
  OuterCameraTileRange->transform().SetPosition(InterCameraTileRange->transform().position());
}

}  // namespace orbis
