/*
 * Updates the level-of-detail and mesh systems from the graphics camera event, with the main
 * camera as their active one.
 */
#include "map/world/rendering_bootstrap.h"

#include "engine/base/scoped_value.h"
#include "engine/ecs/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace orbis {

void RenderingBootstrap::Init() {
  // Drops an earlier listener first, so that a second `Init` does not draw twice.
  UnInit();
  m_Listener = Graphics::Get().onBeginCamera.Subscribe([this](Camera& camera) { OnBeforeCull(camera); });
}

void RenderingBootstrap::UnInit() {
  // The exchange zeroes the id, which makes repeated calls harmless, as when `OnDestroy` follows
  // an explicit `UnInit`.
  if (m_Listener != 0) Graphics::Get().onBeginCamera.Unsubscribe(std::exchange(m_Listener, 0));
}

void RenderingBootstrap::OnBeforeCull(Camera& camera) {
  if (Camera::main() != &camera) return;
  for (CameraSystem* system : {m_Levels, m_Renderer}) {
    const ScopedValue active(system->ActiveCamera, camera);
    system->Update();
  }
}

void RenderingBootstrap::OnCreate() {
  m_Levels = &world().GetOrCreateSystem<LODGroupSystem>();
  m_Renderer = &world().GetOrCreateSystem<MeshInstanceRendererSystem>();
}

}  // namespace orbis
