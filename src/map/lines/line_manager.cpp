/*
 * Hands out numbered lines and reuses their objects. A line goes from the pool, or from a fresh
 * copy of `LinePrefab`, into `m_DrawLines`, and `BackLine` returns it to the pool. Position and
 * rotation belong to the line's root, while length, colour and flow belong to the strip two levels
 * below it, which `StripOf` finds.
 */
#include "map/lines/line_manager.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

// Returned lines stay active and are merely moved here, so taking one again needs no more than a
// new setup.
constexpr Vector3 kParkingPlace{1000, 1000, 1000};

MeshFilter& StripOf(const SceneObject& line) {
  const Transform* at = &line.transform();
  // Goes down one first child per round and turns null as soon as a level has no children.
  for (int depth = 0; at && depth < 2; ++depth) at = at->childCount() > 0 ? &at->GetChild(0) : nullptr;
  MeshFilter* strip = at ? at->object().GetComponent<MeshFilter>() : nullptr;
  if (!strip) throw Error("the line \"{}\" has no MeshFilter on the first child of its first child", line.name());
  return *strip;
}

void Paint(const SceneObject& line, Color color) {
  MeshData& mesh = StripOf(line).mesh()->Edit();
  mesh.colors.assign(mesh.vertices.size(), Color32::From(color));
}

}  // namespace

void LineManager::Describe(TypeBuilder<LineManager>& type) {
  type.Field("YScale", &LineManager::YScale)
      .Field("LinePrefab", &LineManager::LinePrefab)
      .StaticProperty("Instance", &LineManager::Instance)
      .Method("DrawLine", &LineManager::DrawLine)
      .Method("ModifyLine", &LineManager::ModifyLine)
      .Method("ModifyLineColor", &LineManager::ModifyLineColor)
      .Method("ModifyLineSpeed", &LineManager::ModifyLineSpeed)
      .Method("BackLine", &LineManager::BackLine)
      .Method("GetLineObject", &LineManager::GetLineObject)
      .Method("GetLineId", &LineManager::GetLineId);
}

int LineManager::DrawLine(Vector3 start, Vector3 end, Color color, float speed) {
  const Ref<SceneObject> line = TakeLineObject();
  SetUp(*line, start, end, color, speed);
  // Counts up before use, so the first handle is 1. Handles aren't reused even when the object is,
  // so an old handle can't reach a newer line.
  m_DrawLines[++m_Index] = line;
  return m_Index;
}

void LineManager::ModifyLine(int id, Vector3 start, Vector3 end, Color color, float speed) {
  if (const Ref<SceneObject> line = GetLineObject(id)) SetUp(*line, start, end, color, speed);
}

void LineManager::ModifyLineColor(int id, Color color) {
  if (const Ref<SceneObject> line = GetLineObject(id)) Paint(*line, color);
}

void LineManager::ModifyLineSpeed(int id, float speed) {
  if (const Ref<SceneObject> line = GetLineObject(id)) SetFlow(*line, speed);
}

void LineManager::BackLine(int id) {
  if (const Ref<SceneObject> line = GetLineObject(id)) {
    line->transform().SetLocalPosition(kParkingPlace);
    m_LinePool.push_back(line);
  }
  // The handle goes even if its object no longer exists. A second call with the same handle finds
  // nothing, so an object can't enter the pool twice.
  m_DrawLines.erase(id);
}

Ref<SceneObject> LineManager::GetLineObject(int id) const {
  const auto found = m_DrawLines.find(id);
  return found == m_DrawLines.end() ? nullptr : found->second;
}

int LineManager::GetLineId(const Ref<SceneObject>& line) const {
  for (const auto& [id, drawn] : m_DrawLines) {
    // Without the check for null, an empty reference could match an entry whose object is gone.
    if (line && drawn == line) return id;
  }
  return -1;
}

Ref<SceneObject> LineManager::TakeLineObject() {
  while (!m_LinePool.empty()) {
    const Ref<SceneObject> parked = m_LinePool.back();
    m_LinePool.pop_back();
    // An object can disappear while it is parked; such entries are dropped and the search goes on.
    if (parked) return parked;
  }
  // A template that will not do is refused before a copy of it is left lying about.
  StripOf(*LinePrefab);
  SceneObject& line = Instantiate(*LinePrefab);
  line.transform().SetParent(&transform());
  return line;
}

void LineManager::SetUp(const SceneObject& line, Vector3 start, Vector3 end, Color color, float speed) const {
  Paint(line, color);
  // The root sits at the middle and looks along the line, and the strip is stretched to its
  // length. From (0, 0, 0) to (0, 0, 10) that gives the position (0, 0, 5) and a y scale of 10.
  line.transform().SetLocalPosition((start + end) * 0.5f);
  line.transform().SetLocalRotation(LookRotation(Normalized(end - start)));
  StripOf(line).transform().SetLocalScale({1, glm::distance(start, end), 1});
  // Has to follow the scaling, because `SetFlow` works out the repeats from the strip's scale.
  SetFlow(line, speed);
}

void LineManager::SetFlow(const SceneObject& line, float speed) const {
  MeshFilter& strip = StripOf(line);
  MeshData& mesh = strip.mesh()->Edit();
  // A strip scaled to 10 with a `YScale` of 2 repeats its texture 5 times. Each vertex gets the
  // same pair.
  mesh.uv2.assign(mesh.vertices.size(), {strip.transform().localScale().y / YScale, speed});
}

}  // namespace orbis
