/*
 * Draws chosen objects over the picture, each pass selecting them by shader tag and render queue.
 * The passes record a clear or a change of target in a command buffer and execute it ahead of
 * their draw, which depends on it. BlackScreenPass hands its targets over once, when it makes its
 * pass, while RenderTransparentForwardCustomPass renews them at each request.
 */
#include "map/render/passes/redraw_passes.h"

#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

const ShaderId kOverlayTags[] = {"ForwardShadingOverlay"};
const ShaderId kHighlightTags[] = {"ForwardShadingHightlight"};

constexpr RenderQueueRange kOverlayQueues{20000, 22500};

}  // namespace

void OverlayOpaquePassImpl::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  // Drops the depth and keeps the colour, so that earlier objects cannot hide the overlay, while
  // overlay objects can still hide each other.
  m_Commands.ClearRenderTarget({}, true);
  context.ExecuteCommandBuffer(m_Commands);
  context.DrawRenderers({kOverlayTags, SortCriteria::Opaque, data.perObjectData(), data.dynamicBatching},
                        {kOverlayQueues});
}

void BlackScreeImpl::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  m_Commands.SetRenderTarget(m_Targets.color, m_Targets.depth);
  context.ExecuteCommandBuffer(m_Commands);
  // Takes objects from the opaque queues, yet sorts them as transparent ones.
  context.DrawRenderers({kHighlightTags, SortCriteria::Transparent, data.perObjectData(), data.dynamicBatching},
                        {kOpaqueQueues});
}

RenderPassPtr BlackScreenPass::GetPassToEnqueue(const PassRequest& request) {
  if (!m_Pass) m_Pass = std::make_shared<BlackScreeImpl>(request.targets);
  return m_Pass;
}

void RenderTransparentForwardCustomPassImpl::Execute(ForwardRenderer* renderer, RenderContext& context,
                                                     const RenderingData& data) {
  RequireRenderer(renderer);
  m_Commands.SetRenderTarget(m_Targets.color, m_Targets.depth);
  context.ExecuteCommandBuffer(m_Commands);
  context.DrawRenderers({m_Tags, SortCriteria::Transparent, m_PerObjectData, data.dynamicBatching},
                        {kTransparentQueues});
}

RenderPassPtr RenderTransparentForwardCustomPass::GetPassToEnqueue(const PassRequest& request) {
  // GetPass has to come first, since it creates the pass that m_Pass then returns. Setup runs on
  // that same pass each time, so the targets and per-object data follow the request but the tags
  // do not.
  GetPass()->Setup(request.targets, request.perObjectData);
  return m_Pass;
}

const std::shared_ptr<RenderTransparentForwardCustomPassImpl>& RenderTransparentForwardCustomPass::GetPass() {
  if (!m_Pass) m_Pass = std::make_shared<RenderTransparentForwardCustomPassImpl>(PassNames);
  return m_Pass;
}

void RenderTransparentForwardCustomPass::Describe(TypeBuilder<RenderTransparentForwardCustomPass>& type) {
  type.NotExported()
      .Stored("Name", &RenderTransparentForwardCustomPass::Name)
      .Stored("PassNames", &RenderTransparentForwardCustomPass::PassNames);
}

}  // namespace orbis
