/*
 * Culls the entities that have a renderer, groups them by shared renderer index and submits each
 * non-empty group to the graphics layer as one instanced draw. Drawing updates the bounds system,
 * which in turn updates the transform system, so matrices and bounds are fresh before culling
 * starts. LODGroupSystem writes the MeshLOD::shown flags that gathering reads, so for the flags to
 * match the camera it has to be updated for that camera first. Both camera systems return at once
 * while ActiveCamera is null.
 */
#include "engine/ecs/mesh_instance_renderer.h"

#include "engine/ecs/transform_system.h"
#include "engine/ecs/world.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline/frustum.h"
#include "engine/scene/transform.h"

namespace orbis {

using SharedRenderer = Shared<MeshInstanceRenderer>;

void MeshInstanceRenderer::Describe(TypeBuilder<MeshInstanceRenderer>& type) {
  type.Field("mesh", &MeshInstanceRenderer::mesh)
      .Field("material", &MeshInstanceRenderer::material)
      .Field("subMesh", &MeshInstanceRenderer::subMesh)
      .Field("castShadows", &MeshInstanceRenderer::castShadows)
      .Field("receiveShadows", &MeshInstanceRenderer::receiveShadows);
}

void LODGroupSystem::OnUpdate() {
  if (!ActiveCamera) return;
  // The distances below come from LocalToWorld, so entities moved since the last transform update
  // need their matrices composed first.
  world().GetOrCreateSystem<EndFrameTransformSystem>().Update();
  const Vector3 eye = ActiveCamera->transform().position();
  entities().ForEachArchetype<MeshLOD, LocalToWorld>([&](const Archetype& archetype) {
    const auto levels = archetype.Column<MeshLOD>();
    const auto matrices = archetype.Column<LocalToWorld>();
    for (size_t row = 0; row < archetype.size(); ++row) {
      // Column 3 of the matrix holds the translation, so this measures to the entity's origin and
      // not to its bounds.
      const float distance = glm::distance(eye, Vector3(matrices[row].value[3]));
      // The band is half open: with bands 0 to 10 and 10 to 30, an entity at distance 10 shows
      // just the second, so adjoining levels neither overlap nor leave a gap.
      levels[row].shown = distance >= levels[row].minDistance && distance < levels[row].maxDistance;
    }
  });
}

void MeshRenderBoundsUpdateSystem::OnCreate() {
  // The pointer outlives this system: a system joins the world's list after its OnCreate, so the
  // transform system stands earlier in the list and is destroyed later.
  m_Transforms = &world().GetOrCreateSystem<EndFrameTransformSystem>();
  UpdateAfter<EndFrameTransformSystem>();
}

void MeshRenderBoundsUpdateSystem::OnUpdate() {
  // For the entities that were placed since the matrices had their turn.
  m_Transforms->Update();
  EntityManager& manager = entities();
  manager.ForEachArchetype<SharedRenderer, LocalToWorld, WorldRenderBounds>([&](const Archetype& archetype) {
    const auto renderers = archetype.Column<SharedRenderer>();
    const auto matrices = archetype.Column<LocalToWorld>();
    const auto bounds = archetype.Column<WorldRenderBounds>();
    archetype.ForEachChangedRow(m_SeenVersion, [&](size_t row) {
      const Ref<Mesh>& mesh = manager.GetShared(renderers[row]).mesh;
      // A renderer without a mesh gets default bounds, which also replace those of a mesh it had
      // before.
      bounds[row].value = mesh ? mesh->bounds().Transformed(matrices[row].value) : Bounds();
    });
  });
  m_SeenVersion = manager.version();
}

void MeshInstanceRendererSystem::OnCreate() { m_Bounds = &world().GetOrCreateSystem<MeshRenderBoundsUpdateSystem>(); }

void MeshInstanceRendererSystem::OnUpdate() {
  if (!ActiveCamera) return;
  m_Bounds->Update();
  GatherInstances();
  for (uint32_t index = 0; index < m_Batches.size(); ++index) {
    // Batches are kept between frames, so an index that had instances earlier may have none now.
    if (m_Batches[index].empty()) continue;
    const MeshInstanceRenderer& renderer = entities().GetShared(SharedRenderer{index});
    DrawItem item;
    item.mesh = renderer.mesh;
    item.material = renderer.material;
    item.subMesh = renderer.subMesh;
    item.shadowCasting = renderer.castShadows;
    item.receiveShadows = renderer.receiveShadows;
    Graphics::Get().SubmitInstances(item, m_Batches[index]);
  }
}

void MeshInstanceRendererSystem::GatherInstances() {
  // Clears the inner vectors and not m_Batches itself, so that each keeps its capacity; without
  // this the last camera's matrices would be drawn again.
  for (auto& batch : m_Batches) batch.clear();
  // Projection times view leads from world space to clip space, so the frustum can be tested
  // against WorldRenderBounds, which are in world space as well.
  const Frustum frustum(ActiveCamera->projectionMatrix() * ActiveCamera->worldToCameraMatrix());
  EntityManager& manager = entities();
  manager.ForEachArchetype<SharedRenderer, LocalToWorld, WorldRenderBounds>([&](const Archetype& archetype) {
    const auto renderers = archetype.Column<SharedRenderer>();
    const auto matrices = archetype.Column<LocalToWorld>();
    const auto bounds = archetype.Column<WorldRenderBounds>();
    // MeshLOD is not part of the query, so this column is empty for archetypes without it, and
    // their entities pass the level test below.
    const auto levels = archetype.Column<MeshLOD>();
    for (size_t row = 0; row < archetype.size(); ++row) {
      if (!levels.empty() && !levels[row].shown) continue;
      // A shadow may fall into view from outside it, which only the pipeline can judge.
      if (!frustum.Touches(bounds[row].value) &&
          manager.GetShared(renderers[row]).castShadows == ShadowCastingMode::Off)
        continue;
      const uint32_t index = renderers[row].index;
      // Indices come in no set order: with 2 batches and index 5 the list grows to 6, and batches
      // 2 to 4 stay empty until an entity uses them.
      if (index >= m_Batches.size()) m_Batches.resize(index + 1);
      m_Batches[index].push_back(matrices[row].value);
    }
  });
}

}  // namespace orbis
