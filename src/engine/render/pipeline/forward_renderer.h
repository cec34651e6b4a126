#pragma once

#include "engine/render/pipeline/render_pass.h"

namespace orbis {

/// Runs the passes of one camera's frame, and answers what their set-up needs to know.
class ForwardRenderer {
 public:
  explicit ForwardRenderer(RenderContext& context) : m_Context(context) {}

  const DeviceCapabilities& capabilities() const { return m_Context.device().capabilities; }
  int maxVisibleAdditionalLights() const { return kMaxAdditionalLights; }
  /// Chooses the visible lights that shine on objects beside the main light.
  void SetupPerObjectLightIndices(const LightData& lights);
  std::span<const int> perObjectLightIndices() const { return m_LightIndices; }

  static RenderTextureDescriptor CreateRenderTextureDescriptor(const CameraData& camera, float scale = 1);
  static bool RequiresIntermediateColorTexture(const CameraData& camera);

  void EnqueuePass(RenderPassPtr pass);
  /// Runs the passes and their clean-ups, and empties the queue. A pass that fails is reported and costs no other.
  void Execute(const RenderingData& data);

 private:
  RenderContext& m_Context;
  std::vector<RenderPassPtr> m_Passes;
  std::vector<int> m_LightIndices;
  CommandBuffer m_Cleanup;
};

/// A component beside a camera that chooses its passes, in place of the standard `ForwardSequence`.
class RendererSetup : public Component {
 public:
  virtual void Setup(ForwardRenderer& renderer, const RenderingData& data) = 0;
};

}  // namespace orbis
