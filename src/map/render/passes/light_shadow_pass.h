#pragma once

#include "map/render/custom_renderer_setup.h"

namespace orbis {

/// The colours that shaders give to the shadows of the light beside it, while that is the main light.
class LightSetting : public Component {
 public:
  static void Describe(TypeBuilder<LightSetting>& type);

  Color ShadowColor = kClear;
  float ShadowColorIntensity = 1;
  Color OcclusionColor = kClear;
  float OcclusionColorIntensity = 1;
};

/// Hands shaders the `LightSetting` of the last main light that cast shadows, under "_LIGHT_SHADOW_COLOR".
class LightShadowPassImpl : public RenderPass {
 public:
  static constexpr std::string_view KTestPass = "Set Pass";

  std::string_view name() const override { return "LightShadow"; }
  void Execute(ForwardRenderer* renderer, RenderContext& context, const RenderingData& data) override;

 private:
  void UpdateState(const LightData& lights);

  CommandBuffer m_Commands{KTestPass};
  Color m_ShadowColor = kClear;
  Color m_OcclusionColor = kClear;
  float m_LightShadowColorIntensity = 0;
  float m_OcclusionColorIntensity = 0;
  bool m_Enabled = false;
};

class LightShadowPass : public FixedPassHook<LightShadowPassImpl, HookPoint::AfterLightSetup> {};

}  // namespace orbis
