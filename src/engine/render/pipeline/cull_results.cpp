/*
 * Works out what one camera must draw, for its view or for shadows. Begin notes the camera's
 * frustum, position and layers, and has to come before the Add methods, which measure against them
 * through Place. An item is stored once and its draws name it by index, so many copies can share
 * it, and both lists are emptied together.
 */
#include "engine/render/pipeline/cull_results.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void CullResults::Begin(const Camera& camera, float shadowDistance) {
  Clear();
  m_Frustum = Frustum(camera.projectionMatrix() * camera.worldToCameraMatrix());
  m_Position = camera.transform().position();
  m_Forward = camera.transform().forward();
  m_LayerMask = camera.cullingMask;
  m_ShadowDistance = shadowDistance;
}

void CullResults::Clear() {
  m_Items.clear();
  m_Draws.clear();
}

bool CullResults::Add(Renderer& renderer, const Camera& camera) {
  const int layer = renderer.object().layer();
  if (!InLayerMask(layer, m_LayerMask)) return false;
  const Draw draw = Place(renderer.bounds(), renderer.shadowCastingMode);
  // The renderer is asked for its mesh only once its bounds show that it counts.
  const Ref<Mesh> mesh = draw.seen || draw.castsShadow ? renderer.MeshFor(camera) : Ref<Mesh>();
  if (!mesh) return false;

  const Matrix4 matrix = renderer.meshToWorld();
  const auto& materials = renderer.sharedMaterials();
  for (int index = 0; index < std::ssize(materials); ++index) {
    DrawItem& item = m_Items.emplace_back();
    item.mesh = mesh;
    item.material = materials[index];
    item.subMesh = renderer.SubMeshFor(index, *mesh);
    item.layer = layer;
    item.renderingLayerMask = renderer.renderingLayerMask;
    item.sortingOrder = renderer.sortingOrder;
    item.receiveShadows = renderer.receiveShadows;
    item.lightmap = {renderer.lightmapIndex, renderer.lightmapScaleOffset};
    // The item points at the renderer's own properties, which must stay alive for as long as the
    // item is used.
    if (!renderer.properties.empty()) item.properties = &renderer.properties;
    if (item.CanDraw()) AddDraw(draw, matrix);
  }
  // A caster out of sight has added draws by now, yet the answer is false.
  return draw.seen;
}

void CullResults::Add(const DrawItem& item, std::span<const Matrix4> matrices) {
  if (!item.CanDraw() || !InLayerMask(item.layer, m_LayerMask)) return;
  // Stored ahead of the loop because AddDraw refers to the last item.
  m_Items.push_back(item);
  const Bounds& bounds = item.mesh->bounds();
  for (const Matrix4& matrix : matrices) {
    const Draw draw = Place(bounds.Transformed(matrix), item.shadowCasting);
    if (draw.seen || draw.castsShadow) AddDraw(draw, matrix);
  }
}

void CullResults::AddOrdered(std::span<const DrawItem> items, Vector3 position) {
  const auto first = std::find_if(items.begin(), items.end(), std::mem_fn(&DrawItem::CanDraw));
  if (first == items.end() || !InLayerMask(first->layer, m_LayerMask)) return;
  // Called for the distance alone, measured to a single point. All draws of the group share it,
  // along with the first drawable item's layer, queue and sorting order, so that sorting has no
  // ground to part them.
  Draw draw = Place({position, {}}, ShadowCastingMode::Off);
  draw.seen = draw.ordered = true;
  draw.layer = first->layer;
  draw.queue = first->material->renderQueue();
  draw.sortingOrder = first->sortingOrder;
  for (const DrawItem& item : items) {
    if (!item.CanDraw() || !m_Frustum.Touches(item.mesh->bounds().Transformed(item.matrix))) continue;
    draw.matrix = item.matrix;
    // The index is read before the push, so it names the item about to be added.
    draw.item = m_Items.size();
    m_Items.push_back(item);
    m_Draws.push_back(draw);
  }
}

bool CullResults::HasShadowCasters() const {
  return std::any_of(m_Draws.begin(), m_Draws.end(), std::mem_fn(&Draw::castsShadow));
}

CullResults::Draw CullResults::Place(const Bounds& bounds, ShadowCastingMode shadows) const {
  const Vector3 offset = bounds.center - m_Position;
  const float distance = glm::dot(offset, m_Forward);
  const bool inView = m_Frustum.Touches(bounds);
  Draw draw;
  // Sorting must never meet a not-a-number.
  draw.distance = std::isnan(distance) ? 0 : distance;
  draw.seen = inView && shadows != ShadowCastingMode::ShadowsOnly;
  // In view, depth along the camera's forward axis counts; out of view, the straight distance
  // does, since depth is negative behind the camera and would pass at any range. With a shadow
  // distance of 50 and extents of length 5, an object 60 behind is left out, as 60 is not below
  // 55.
  draw.castsShadow = shadows != ShadowCastingMode::Off && m_ShadowDistance > 0 &&
                     (inView ? distance : glm::length(offset)) < m_ShadowDistance + glm::length(bounds.extents);
  return draw;
}

// Call it right after the item is stored and found drawable: the material is read without a check.
void CullResults::AddDraw(Draw draw, const Matrix4& matrix) {
  const DrawItem& item = m_Items.back();
  draw.matrix = matrix;
  draw.item = m_Items.size() - 1;
  draw.layer = item.layer;
  draw.queue = item.material->renderQueue();
  draw.sortingOrder = item.sortingOrder;
  m_Draws.push_back(draw);
}

}  // namespace orbis
