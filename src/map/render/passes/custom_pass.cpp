/*
 * Draws the objects in a range of render queues, with settings taken from a component.
 * GetPassToEnqueue hands out one pass, which GetPass builds from the component's fields on first
 * use and then keeps. The pass holds its own copies, so a later change to the fields does not
 * reach it.
 */
#include "map/render/passes/custom_pass.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

RenderPassPtr CustomPass::GetPassToEnqueue(const PassRequest&) { return GetPass(); }

const std::shared_ptr<CustomPassImpl>& CustomPass::GetPass() {
  if (!m_Pass) m_Pass = std::make_shared<CustomPassImpl>(*this);
  return m_Pass;
}

void CustomPass::Describe(TypeBuilder<CustomPass>& type) {
  type.NotExported()
      .Stored("Name", &CustomPass::Name)
      .Stored("PassNames", &CustomPass::PassNames)
      .Stored("OverrideMaterial", &CustomPass::OverrideMaterial)
      .Stored("RenderQueueRange", &CustomPass::RenderQueueRange)
      .Stored("LayerMask", &CustomPass::LayerMask)
      .Stored("IsCustomRenderConfiguration", &CustomPass::IsCustomRenderConfiguration)
      .Stored("RendererConfiguration", &CustomPass::RendererConfiguration);
}

CustomPassImpl::CustomPassImpl(const CustomPass& settings)
    : m_Name(settings.Name.empty() ? "Custom" : settings.Name),
      m_Tags(settings.PassNames.begin(), settings.PassNames.end()),
      m_OverrideMaterial(settings.OverrideMaterial) {
  m_Filter.queues = {TruncateToInt(settings.RenderQueueRange.x), TruncateToInt(settings.RenderQueueRange.y)};
  // Zero leaves the filter's default mask in place, where copying it would select no layer at all.
  if (settings.LayerMask != 0) m_Filter.layerMask = settings.LayerMask;
  if (settings.IsCustomRenderConfiguration) m_CustomConfiguration = settings.RendererConfiguration;
}

void CustomPassImpl::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  // Falls back to the frame's own data when the constructor left the option empty.
  const PerObjectData configuration = m_CustomConfiguration.value_or(data.perObjectData());
  context.DrawRenderers({m_Tags, SortCriteria::Opaque, configuration, data.dynamicBatching, m_OverrideMaterial},
                        m_Filter);
}

}  // namespace orbis
