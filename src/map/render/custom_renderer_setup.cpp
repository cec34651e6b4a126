/*
 * Queues a camera's passes for one frame. `Setup` makes the standard sequence if need be, gathers
 * the hooks on its own object, and lets the sequence call back at its hook points, where the
 * matching hooks add their passes in component order.
 */
#include "map/render/custom_renderer_setup.h"

#include "engine/base/error.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void CustomRendererSetup::Setup(ForwardRenderer& renderer, const RenderingData& data) {
  Init();
  // Gathered afresh for each setup, so that no pointer to a component removed since then is used.
  m_Hooks.clear();
  for (Component* component : object().components()) {
    if (auto* hook = dynamic_cast<PassHook*>(component)) m_Hooks.push_back(hook);
  }
  m_Sequence->Enqueue(renderer, data, [this, &renderer](HookPoint point, const PassRequest& request) {
    for (PassHook* hook : m_Hooks) {
      if (hook->hookPoint() == point) Guarded([&] { renderer.EnqueuePass(hook->GetPassToEnqueue(request)); });
    }
  });
}

void CustomRendererSetup::Init() {
  if (!m_Sequence) m_Sequence.emplace();
}

bool CustomRendererSetup::CanCopyDepth(const CameraData& camera) {
  return ForwardSequence::CanCopyDepth(Graphics::Get().device().capabilities, camera);
}

}  // namespace orbis
