/*
 * Keeps the list of enabled renderers and works out which of them cameras have begun or ceased to
 * see. Cull runs per camera and gathers sightings in m_Seen; ReportVisibility then compares them
 * with m_Visible, clears them for the next round and raises the events. It therefore belongs after
 * the last Cull of a frame. Each listed renderer holds its own position in the list, which Add and
 * Remove keep true.
 */
#include "engine/render/render_scene.h"

#include "engine/base/error.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/pipeline/cull_results.h"
#include "engine/render/renderer.h"
#include "engine/scene/services.h"

namespace orbis {

RenderScene& RenderScene::Get() {
  // Whatever joins the scene is to be drawn.
  Graphics::Get();
  return Service<RenderScene>();
}

void RenderScene::Add(Renderer& renderer) {
  renderer.m_SceneIndex = m_Renderers.size();
  m_Renderers.push_back(&renderer);
}

// Fills the gap with the last renderer, so removal takes constant time but changes the order of
// the list. The renderer must have been added, since m_SceneIndex is trusted as its position. If
// it is itself the last, the first two lines change nothing.
void RenderScene::Remove(Renderer& renderer) {
  m_Renderers[renderer.m_SceneIndex] = m_Renderers.back();
  m_Renderers.back()->m_SceneIndex = renderer.m_SceneIndex;
  m_Renderers.pop_back();
  renderer.m_Seen = false;
  // Comes after the list is whole again, because the handlers of the event may add or remove
  // renderers themselves.
  SetVisible(renderer, false);
}

// Inserts each camera before the first one of greater depth, so equal depths keep the order of
// enabling: depths 0, 1, 0 give the first, the third, then the second.
void RenderScene::CamerasByDepth(std::vector<Ref<Camera>>& sorted) const {
  sorted.clear();
  for (Camera* camera : m_Cameras) {
    const auto deeper = [camera](const Ref<Camera>& other) { return other->depth > camera->depth; };
    sorted.insert(std::find_if(sorted.begin(), sorted.end(), deeper), camera);
  }
}

void RenderScene::Cull(const Camera& camera, CullResults& results) {
  for (size_t i = 0; i < m_Renderers.size(); ++i) {
    Renderer& renderer = *m_Renderers[i];
    // The "or" keeps a sighting by an earlier camera when a later one does not see the renderer.
    Guarded([&] { renderer.m_Seen |= results.Add(renderer, camera); });
  }
}

void RenderScene::ReportVisibility() {
  for (Renderer* renderer : m_Renderers) {
    // Changes are only collected here, since a handler that enables or disables a renderer would
    // alter m_Renderers during the loop.
    if (std::exchange(renderer->m_Seen, false) != renderer->m_Visible) m_Changed.emplace_back(renderer);
  }
  for (const Ref<Renderer>& renderer : m_Changed) {
    // An earlier handler may have destroyed or disabled this renderer. Disabling has already
    // reported it as out of sight, so flipping m_Visible now would wrongly show it again.
    if (renderer && renderer->isActiveAndEnabled()) SetVisible(*renderer, !renderer->m_Visible);
  }
  m_Changed.clear();
}

void RenderScene::SetVisible(Renderer& renderer, bool visible) {
  // The new state is stored before the event is raised, so a handler that asks isVisible gets the
  // value it was passed.
  if (std::exchange(renderer.m_Visible, visible) != visible) renderer.onVisibilityChanged.Invoke(visible);
}

}  // namespace orbis
