#pragma once

#include "map/render/custom_renderer_setup.h"

// Passes that draw chosen objects over what is there, each with shader passes of a tag of its own.
namespace orbis {

/// Draws the queues 20000 to 22500 with "ForwardShadingOverlay", in front of every opaque object.
class OverlayOpaquePassImpl : public RenderPass {
 public:
  std::string_view name() const override { return "OverlayOpaque"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;

 private:
  CommandBuffer m_Commands{"Render Overlay Opaques"};
};

class OverlayOpaquePass : public FixedPassHook<OverlayOpaquePassImpl, HookPoint::AfterOpaques> {};

/// Draws opaque objects again with "ForwardShadingHightlight", so that they stand out of a darkened screen.
class BlackScreeImpl : public RenderPass {
 public:
  explicit BlackScreeImpl(const FrameTargets& targets) : m_Targets(targets) {}

  std::string_view name() const override { return "BlackScreen"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;

 private:
  FrameTargets m_Targets;
  CommandBuffer m_Commands{"test"};
};

/// Its pass keeps the targets of the first frame.
class BlackScreenPass : public PassHook {
 public:
  HookPoint hookPoint() const override { return HookPoint::AfterTransparents; }
  RenderPassPtr GetPassToEnqueue(const PassRequest& request) override;

 private:
  RenderPassPtr m_Pass;
};

/// Draws transparent objects with the given tags, ahead of the standard transparent pass.
class RenderTransparentForwardCustomPassImpl : public TargetedPass {
 public:
  static constexpr std::string_view k_RenderTransparentsTag = "Render Transparents Custom Pass";

  explicit RenderTransparentForwardCustomPassImpl(const std::vector<std::string>& passNames)
      : m_Tags(passNames.begin(), passNames.end()) {}

  std::string_view name() const override { return "TransparentCustom"; }
  void Execute(ForwardRenderer* renderer, RenderContext& context, const RenderingData& data) override;

 private:
  std::vector<ShaderId> m_Tags;
  CommandBuffer m_Commands{k_RenderTransparentsTag};
};

class RenderTransparentForwardCustomPass : public PassHook {
 public:
  static void Describe(TypeBuilder<RenderTransparentForwardCustomPass>& type);

  std::string Name;
  /// Read once, at the first frame.
  std::vector<std::string> PassNames;

  HookPoint hookPoint() const override { return HookPoint::BeforeTransparents; }
  RenderPassPtr GetPassToEnqueue(const PassRequest& request) override;
  const std::shared_ptr<RenderTransparentForwardCustomPassImpl>& GetPass();

 private:
  std::shared_ptr<RenderTransparentForwardCustomPassImpl> m_Pass;
};

}  // namespace orbis
