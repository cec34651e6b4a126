#pragma once

#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/pipeline/cull_results.h"
#include "engine/render/pipeline/draw_settings.h"
#include "engine/render/pipeline/render_pipeline_asset.h"

namespace orbis {

/// A camera as it was when its frame began.
struct CameraData {
  Matrix4 view;
  Matrix4 projection;
  float nearClipPlane = 0;
  float farClipPlane = 0;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor;
  /// The screen's texture, unless the camera is `offscreen`.
  Ref<RenderTexture> target;
  PixelRect viewport;
  float renderScale = 1;
  int msaaSamples = 1;
  bool offscreen = false;
  bool stereo = false;
  bool sceneView = false;
  bool needsDepthTexture = false;
  bool needsOpaqueTexture = false;
  std::vector<Ref<ImageEffect>> effects;

  bool postProcessEnabled() const { return !effects.empty(); }
  bool HasOpaqueOnlyEffects() const;
};

/// A light that reaches into the camera's view.
struct VisibleLight {
  Ref<Light> light;
  /// Without scale.
  Matrix4 localToWorld;

  Vector3 forward() const { return localToWorld[2]; }
  Vector3 position() const { return localToWorld[3]; }
};

struct LightData {
  /// The main light, if there is one, and then the others in the order in which they were enabled.
  std::vector<VisibleLight> visibleLights;
  bool hasMainLight = false;
  int additionalLightCount = 0;

  const VisibleLight* mainLight() const;
};

struct ShadowData {
  bool mainLightShadows = false;
  bool additionalLightShadows = false;
  bool screenSpaceResolve = false;
  float distance = 0;
  int resolution = 0;
};

/// All that the passes know of the camera frame that they draw.
struct RenderingData {
  CameraData camera;
  LightData lights;
  ShadowData shadows;
  CullResults cullResults;
  bool dynamicBatching = true;

  PerObjectData perObjectData() const {
    return kPerObjectLightmaps | (lights.additionalLightCount > 0 ? kPerObjectLights : kNoPerObjectData);
  }
  /// Fills in everything but the objects, which are then added to `cullResults`.
  void Begin(Camera& source, const RenderPipelineAsset& pipeline, const Ref<RenderTexture>& screen,
             std::span<Light* const> enabledLights, bool stereoDevice);
};

}  // namespace orbis
