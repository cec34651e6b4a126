/*
 * Refills one mesh for whichever camera asks, so a result holds only until the next MeshFor call.
 */
#include "engine/particles/effect_renderer.h"

#include "engine/particles/effect_materials.h"
#include "engine/render/camera.h"
#include "engine/scene/services.h"
#include "engine/scene/transform.h"

namespace orbis {

Vector3 EffectRenderer::View::Across(Vector3 point, Vector3 along) const {
  const Vector3 across = Normalized(glm::cross(Normalized(along), orthographic ? forward : point - position));
  // No sideways direction exists when `along` is zero or runs straight along the line of sight.
  return across == Vector3(0) ? right : across;
}

Ref<Mesh> EffectRenderer::MeshFor(const Camera& camera) {
  if (!m_Mesh) m_Mesh = Mesh::Create();
  const Transform& eye = camera.transform();
  MeshData& mesh = m_Mesh->Edit();
  mesh.Clear();
  Build({eye.position(), eye.right(), eye.up(), eye.forward(), camera.orthographic}, mesh);
  return mesh.vertices.empty() ? nullptr : m_Mesh;
}

void EffectRenderer::Awake() {
  // Materials that were set before waking are kept.
  if (sharedMaterials().empty()) SetSharedMaterial(Service<EffectMaterials>().additive);
}

}  // namespace orbis
