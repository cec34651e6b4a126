#pragma once

#include "map/render/custom_renderer_setup.h"

namespace orbis {

class CustomPassImpl;

/// A draw of the objects in a range of render queues. Its fields are read once, at the first frame.
class CustomPass : public PassHook {
 public:
  static void Describe(TypeBuilder<CustomPass>& type);

  std::string Name;
  std::vector<std::string> PassNames{"ForwardShading", "PlainUnlit"};
  Ref<Material> OverrideMaterial;
  /// The lowest queue and the highest.
  Vector2 RenderQueueRange;
  /// Empty stands for all layers.
  int LayerMask = 0;
  /// Whether `RendererConfiguration` takes the place of the frame's own.
  bool IsCustomRenderConfiguration = false;
  PerObjectData RendererConfiguration = kNoPerObjectData;

  RenderPassPtr GetPassToEnqueue(const PassRequest&) override;
  const std::shared_ptr<CustomPassImpl>& GetPass();

 private:
  std::shared_ptr<CustomPassImpl> m_Pass;
};

class CustomAfterOpaquePass : public CustomPass {
 public:
  HookPoint hookPoint() const override { return HookPoint::AfterOpaques; }
};

class CustomAfterTransparentPass : public CustomPass {
 public:
  HookPoint hookPoint() const override { return HookPoint::AfterTransparents; }
};

/// Sorts as opaque objects are sorted, wherever in the frame it runs.
class CustomPassImpl : public RenderPass {
 public:
  explicit CustomPassImpl(const CustomPass& settings);

  std::string_view name() const override { return m_Name; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;

 private:
  std::string m_Name;
  std::vector<ShaderId> m_Tags;
  Ref<Material> m_OverrideMaterial;
  FilterSettings m_Filter;
  std::optional<PerObjectData> m_CustomConfiguration;
};

}  // namespace orbis
