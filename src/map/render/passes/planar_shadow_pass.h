#pragma once

#include "map/render/custom_renderer_setup.h"

namespace orbis {

/// Makes the light beside it throw flat shadows, of the light's colour, on the x-z plane of a transform.
class LightPlanar : public Component {
 public:
  Ref<Transform> Plane;
};

/// Draws the opaque objects once more for each of the first four planar lights, flattened by "shader/PlanarShadow".
class PlanarShadowPassImpl : public RenderPass {
 public:
  /// Without the shader it draws nothing.
  PlanarShadowPassImpl();

  std::string_view name() const override { return "PlanarShadow"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
  void Destroy() { m_OverrideMaterials = {}; }

  const std::array<Ref<Material>, 4>& overrideMaterials() const { return m_OverrideMaterials; }

 private:
  std::array<Ref<Material>, 4> m_OverrideMaterials;
};

class PlanarShadowPass : public FixedPassHook<PlanarShadowPassImpl, HookPoint::AfterOpaques> {
 private:
  void OnDestroy() override;
};

}  // namespace orbis
