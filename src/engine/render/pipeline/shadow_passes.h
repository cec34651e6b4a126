#pragma once

#include "engine/render/pipeline/render_pass.h"

namespace orbis {

/// Draws the depth of the shadow casters as the main light sees them.
class MainLightShadowCasterPass : public RenderPass {
 public:
  /// Answers whether there is anything to draw.
  bool Setup(RenderTargetHandle destination, const RenderingData& data);

  std::string_view name() const override { return "MainLightShadowCaster"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
  void FrameCleanup(CommandBuffer& commands) override;

 private:
  RenderTargetHandle m_Destination;
};

/// The same for spot lights, each into a tile of one texture.
class AdditionalLightsShadowCasterPass : public RenderPass {
 public:
  /// Answers whether there is anything to draw.
  bool Setup(RenderTargetHandle destination, const RenderingData& data, int maxVisibleAdditionalLights);

  std::string_view name() const override { return "AdditionalLightsShadowCaster"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
  void FrameCleanup(CommandBuffer& commands) override;

 private:
  RenderTargetHandle m_Destination;
  /// Which of the additional lights cast shadows.
  std::vector<int> m_Casting;
};

/// Works out the main light's shadow once for each pixel, from the depth texture.
class ScreenSpaceShadowResolvePass : public RenderPass {
 public:
  void Setup(const RenderTextureDescriptor& descriptor, RenderTargetHandle destination);

  std::string_view name() const override { return "ScreenSpaceShadowResolve"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
  void FrameCleanup(CommandBuffer& commands) override;

 private:
  RenderTextureDescriptor m_Descriptor;
  RenderTargetHandle m_Destination;
  Ref<Material> m_Material;
};

}  // namespace orbis
