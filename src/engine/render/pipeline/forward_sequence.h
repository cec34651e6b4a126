#pragma once

#include <functional>

#include "engine/render/pipeline/forward_renderer.h"
#include "engine/render/pipeline/shadow_passes.h"
#include "engine/render/pipeline/standard_passes.h"

namespace orbis {

/// The places between the standard passes at which others can be put in, in the order of a frame.
enum class HookPoint {
  AfterDepthPrepass,
  AfterLightSetup,
  AfterOpaques,
  AfterOpaquePostProcess,
  AfterSkybox,
  BeforeTransparents,
  AfterTransparents,
  AfterRender
};

/// What a pass that is put in may draw into. After the depth prepass it is that pass's texture, with no colour.
struct PassRequest {
  FrameTargets targets;
  PerObjectData perObjectData = kNoPerObjectData;
};

/// The standard passes, and the order in which a camera runs them.
class ForwardSequence {
 public:
  /// Enqueues whatever belongs at a hook point.
  using Hooks = std::function<void(HookPoint, const PassRequest&)>;

  static bool CanCopyDepth(const DeviceCapabilities& device, const CameraData& camera);

  void Enqueue(
      ForwardRenderer& renderer, const RenderingData& data, const Hooks& hooks = [](auto, const auto&) {});

  const RenderTargetHandle ColorAttachment = "_CameraColorTexture";
  const RenderTargetHandle DepthAttachment = "_CameraDepthAttachment";
  const RenderTargetHandle DepthTexture = "_CameraDepthTexture";
  const RenderTargetHandle OpaqueColor = "_CameraOpaqueTexture";
  const RenderTargetHandle MainLightShadowmap = "_MainLightShadowmapTexture";
  const RenderTargetHandle AdditionalLightsShadowmap = "_AdditionalLightsShadowmapTexture";
  const RenderTargetHandle ScreenSpaceShadowmap = "_ScreenSpaceShadowmapTexture";

 private:
  struct Frame;
  template <class Pass>
  using Ptr = std::shared_ptr<Pass>;

  void EnqueueShadowsAndDepth(Frame& frame);
  void EnqueueOpaques(Frame& frame);
  void EnqueueTransparents(Frame& frame);
  void EnqueueFinish(Frame& frame);

  Ptr<MainLightShadowCasterPass> m_MainShadows = std::make_shared<MainLightShadowCasterPass>();
  Ptr<AdditionalLightsShadowCasterPass> m_AdditionalShadows = std::make_shared<AdditionalLightsShadowCasterPass>();
  Ptr<RenderPass> m_SetupForward = std::make_shared<SetupForwardRenderingPass>();
  Ptr<TargetedPass> m_DepthOnly = std::make_shared<DepthOnlyPass>();
  Ptr<ScreenSpaceShadowResolvePass> m_ShadowResolve = std::make_shared<ScreenSpaceShadowResolvePass>();
  Ptr<TargetedPass> m_CreateTextures = std::make_shared<CreateRenderTexturesPass>();
  Ptr<RenderPass> m_BeginStereo = std::make_shared<StereoPass>(true);
  Ptr<SetupConstantsPass> m_Constants = std::make_shared<SetupConstantsPass>();
  Ptr<TargetedPass> m_Opaques = std::make_shared<OpaqueForwardPass>();
  Ptr<TargetedPass> m_OpaquePostProcess = std::make_shared<PostProcessPass>(true);
  Ptr<TargetedPass> m_Skybox = std::make_shared<SkyboxPass>();
  Ptr<CopyPass> m_CopyDepth = std::make_shared<CopyPass>(TextureFormat::Depth);
  Ptr<CopyPass> m_CopyColor = std::make_shared<CopyPass>(TextureFormat::Color);
  Ptr<TargetedPass> m_Transparents = std::make_shared<TransparentForwardPass>();
  Ptr<TargetedPass> m_PostProcess = std::make_shared<PostProcessPass>(false);
  Ptr<TargetedPass> m_FinalBlit = std::make_shared<FinalBlitPass>();
  Ptr<RenderPass> m_EndStereo = std::make_shared<StereoPass>(false);
};

}  // namespace orbis
