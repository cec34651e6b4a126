/*
 * Decides which passes a camera's frame needs and enqueues them in drawing order; the
 * ForwardRenderer runs them afterwards. A Frame travels through four steps, from shadows and depth
 * over opaques and transparents to the finish. Later steps rely on what earlier ones settled in
 * it, such as the current targets and whether depth was drawn beforehand, so the steps cannot
 * change places. Hooks are called between the passes.
 */
#include "engine/render/pipeline/forward_sequence.h"

namespace orbis {

/// What has been settled so far about one camera's frame.
struct ForwardSequence::Frame {
  ForwardRenderer& renderer;
  const RenderingData& data;
  const Hooks& hooks;
  PassRequest request;
  bool depthPrepass = false;

  // The pass is set up with the targets of this moment, so a change of targets has to come before
  // the passes that should draw there.
  void Enqueue(const Ptr<TargetedPass>& pass) {
    pass->Setup(request.targets, request.perObjectData);
    renderer.EnqueuePass(pass);
  }
  void Hook(HookPoint point) { hooks(point, request); }
};

bool ForwardSequence::CanCopyDepth(const DeviceCapabilities& device, const CameraData& camera) {
  return (device.copyTexture || device.depthTexture) && camera.msaaSamples < 2;
}

void ForwardSequence::Enqueue(ForwardRenderer& renderer, const RenderingData& data, const Hooks& hooks) {
  // Comes first because the set-up of `m_Constants` reads the resulting indices.
  renderer.SetupPerObjectLightIndices(data.lights);
  Frame frame{renderer, data, hooks};
  // The frame starts out on the camera's own target; EnqueueOpaques may replace it.
  frame.request.targets = {ForwardRenderer::CreateRenderTextureDescriptor(data.camera), kCameraTarget, kCameraTarget};
  frame.request.perObjectData = data.perObjectData();
  EnqueueShadowsAndDepth(frame);
  EnqueueOpaques(frame);
  EnqueueTransparents(frame);
  EnqueueFinish(frame);
}

void ForwardSequence::EnqueueShadowsAndDepth(Frame& frame) {
  ForwardRenderer& renderer = frame.renderer;
  const RenderingData& data = frame.data;
  const CameraData& camera = data.camera;
  // Setup has a say as well: if it answers false, neither the shadow pass nor the screen-space
  // resolve is enqueued.
  const bool mainShadows = data.shadows.mainLightShadows && m_MainShadows->Setup(MainLightShadowmap, data);
  if (mainShadows) renderer.EnqueuePass(m_MainShadows);
  if (data.shadows.additionalLightShadows &&
      m_AdditionalShadows->Setup(AdditionalLightsShadowmap, data, renderer.maxVisibleAdditionalLights())) {
    renderer.EnqueuePass(m_AdditionalShadows);
  }

  const bool resolveShadows = mainShadows && data.shadows.screenSpaceResolve;
  // Depth can be copied only after the opaques are drawn. Resolving shadows needs it sooner, and a
  // camera with 4 samples cannot copy it at all, so both lead to a prepass. An offscreen camera
  // that needs the depth texture gets one too.
  const bool depthFromCopy = CanCopyDepth(renderer.capabilities(), camera) && !camera.offscreen;
  frame.depthPrepass =
      resolveShadows || camera.sceneView || (camera.needsDepthTexture && !depthFromCopy) || camera.stereo;
  renderer.EnqueuePass(m_SetupForward);
  if (frame.depthPrepass) {
    // Works on a copy of the descriptor, so that the depth format does not reach the colour
    // targets of later passes.
    FrameTargets depthOnly{frame.request.targets.descriptor, {}, DepthTexture};
    depthOnly.descriptor.format = TextureFormat::Depth;
    m_DepthOnly->Setup(depthOnly);
    renderer.EnqueuePass(m_DepthOnly);
    frame.hooks(HookPoint::AfterDepthPrepass, {depthOnly});
  }
  if (resolveShadows) {
    m_ShadowResolve->Setup(frame.request.targets.descriptor, ScreenSpaceShadowmap);
    renderer.EnqueuePass(m_ShadowResolve);
  }
}

void ForwardSequence::EnqueueOpaques(Frame& frame) {
  ForwardRenderer& renderer = frame.renderer;
  const CameraData& camera = frame.data.camera;
  // Colour and depth are switched together ahead of the first drawing pass, so everything up to
  // the finish lands in the same textures.
  if (ForwardRenderer::RequiresIntermediateColorTexture(camera)) {
    frame.request.targets.color = ColorAttachment;
    frame.request.targets.depth = DepthAttachment;
    frame.Enqueue(m_CreateTextures);
  }
  if (camera.stereo) renderer.EnqueuePass(m_BeginStereo);
  m_Constants->Setup(renderer.maxVisibleAdditionalLights(), renderer.perObjectLightIndices());
  renderer.EnqueuePass(m_Constants);
  frame.Hook(HookPoint::AfterLightSetup);
  frame.Enqueue(m_Opaques);
  frame.Hook(HookPoint::AfterOpaques);
  if (camera.HasOpaqueOnlyEffects()) {
    frame.Enqueue(m_OpaquePostProcess);
    frame.Hook(HookPoint::AfterOpaquePostProcess);
  }
  if (camera.clearFlags == CameraClearFlags::Skybox) frame.Enqueue(m_Skybox);
  frame.Hook(HookPoint::AfterSkybox);
}

void ForwardSequence::EnqueueTransparents(Frame& frame) {
  const CameraData& camera = frame.data.camera;
  // A prepass has already filled `DepthTexture`, so the copy is made only without one. Both copies
  // stand between the skybox and the transparents, which can therefore read the scene behind them.
  if (camera.needsDepthTexture && !frame.depthPrepass) {
    m_CopyDepth->Setup(frame.request.targets.depth, DepthTexture);
    frame.renderer.EnqueuePass(m_CopyDepth);
  }
  if (camera.needsOpaqueTexture) {
    m_CopyColor->Setup(frame.request.targets.color, OpaqueColor);
    frame.renderer.EnqueuePass(m_CopyColor);
  }
  frame.Hook(HookPoint::BeforeTransparents);
  frame.Enqueue(m_Transparents);
  frame.Hook(HookPoint::AfterTransparents);
}

void ForwardSequence::EnqueueFinish(Frame& frame) {
  const CameraData& camera = frame.data.camera;
  if (!camera.stereo && camera.postProcessEnabled()) {
    frame.Enqueue(m_PostProcess);
  } else if (!camera.offscreen && frame.request.targets.color != kCameraTarget) {
    frame.Enqueue(m_FinalBlit);
  }
  frame.Hook(HookPoint::AfterRender);
  // Closes what `m_BeginStereo` opened, after the last hook, so that hooked passes still fall
  // between the two.
  if (camera.stereo) frame.renderer.EnqueuePass(m_EndStereo);
}

}  // namespace orbis
