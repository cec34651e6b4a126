/*
 * Runs the queued passes of a camera in the order they were added, then gathers their clean-ups in
 * one command buffer, executes it and empties the queue.
 */
#include "engine/render/pipeline/forward_renderer.h"

#include <numeric>

#include "engine/base/error.h"

namespace orbis {

void ForwardRenderer::SetupPerObjectLightIndices(const LightData& lights) {
  m_LightIndices.resize(lights.additionalLightCount);
  // Light 0 is the main light if there is one: three additional lights are then 1, 2, 3, and
  // otherwise 0, 1, 2.
  std::iota(m_LightIndices.begin(), m_LightIndices.end(), lights.hasMainLight ? 1 : 0);
}

RenderTextureDescriptor ForwardRenderer::CreateRenderTextureDescriptor(const CameraData& camera, float scale) {
  const auto side = [&](int pixels) {
    // One pixel at a scale of 0.25 rounds to 0 and is raised to 1.
    return std::clamp(RoundToInt(pixels * camera.renderScale * scale), 1, kMaxPictureSize);
  };
  return {side(camera.viewport.width), side(camera.viewport.height)};
}

bool ForwardRenderer::RequiresIntermediateColorTexture(const CameraData& camera) {
  return camera.postProcessEnabled() || camera.msaaSamples > 1 || camera.renderScale != 1;
}

void ForwardRenderer::EnqueuePass(RenderPassPtr pass) {
  if (pass) m_Passes.push_back(std::move(pass));
}

void ForwardRenderer::Execute(const RenderingData& data) {
  for (const RenderPassPtr& pass : m_Passes) {
    m_Context.device().Mark(pass->name());
    Guarded([&] { pass->Execute(this, m_Context, data); });
  }
  // Clean-up waits until the last pass has run, so later passes can still use what earlier ones
  // made.
  for (const RenderPassPtr& pass : m_Passes) Guarded([&] { pass->FrameCleanup(m_Cleanup); });
  m_Context.ExecuteCommandBuffer(m_Cleanup);
  m_Passes.clear();
}

}  // namespace orbis
