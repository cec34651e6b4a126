/*
 * Takes a snapshot of a camera, its lights and its shadow settings for one frame. Begin settles
 * the target first, because ReadCamera depends on `offscreen`, then the shadow distance, which
 * culling needs, and last the lights, which are tested against the culling frustum.
 */
#include "engine/render/pipeline/rendering_data.h"

#include "engine/render/render_settings.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

constexpr int kMostSamples = 8;

void ReadCamera(Camera& camera, const RenderPipelineAsset& pipeline, CameraData& data) {
  data.view = camera.worldToCameraMatrix();
  data.projection = camera.projectionMatrix();
  data.nearClipPlane = camera.nearClipPlane;
  data.farClipPlane = camera.farClipPlane;
  data.clearFlags = camera.clearFlags;
  data.backgroundColor = camera.backgroundColor;
  const Rect area = camera.pixelRect();
  data.viewport = {RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width), RoundToInt(area.height)};
  // Offscreen cameras draw at the size of their own texture, with one sample, whatever the
  // pipeline asks for.
  data.renderScale = data.offscreen ? 1 : std::clamp(pipeline.renderScale, 0.1f, 2.0f);
  data.msaaSamples = data.offscreen ? 1 : std::clamp(pipeline.msaaSamples, 1, kMostSamples);
  data.sceneView = camera.isSceneView;
  data.needsDepthTexture = camera.needsDepthTexture;
  data.needsOpaqueTexture = camera.needsOpaqueTexture;
  data.effects.clear();
  for (Component* component : camera.object().components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component);
    if (effect && effect->enabled()) data.effects.emplace_back(effect);
  }
}

// The sun wins whatever its type or brightness, provided it is among the enabled lights. Otherwise
// the brightest directional light is chosen, the earlier one on a tie: intensities 1, 2, 2 give
// the second. Without either, the result is null.
Light* FindMainLight(std::span<Light* const> lights) {
  const Light* sun = RenderSettings::Get().sun.get();
  Light* brightest = nullptr;
  for (Light* light : lights) {
    if (light == sun) return light;
    if (light->lightType != LightType::Directional) continue;
    if (!brightest || light->intensity > brightest->intensity) brightest = light;
  }
  return brightest;
}

void CullLights(std::span<Light* const> lights, const Frustum& frustum, LightData& data) {
  const auto add = [&data](Light* light) {
    const Transform& transform = light->transform();
    data.visibleLights.push_back({light, ComposeMatrix(transform.position(), transform.rotation(), Vector3(1))});
  };
  Light* main = FindMainLight(lights);
  data.visibleLights.clear();
  data.hasMainLight = main != nullptr;
  // Goes in first and without a frustum test, since mainLight() reads the front entry.
  if (main) add(main);
  for (Light* light : lights) {
    // A box around the light's full range, so a range of 10 gives one 20 wide. Directional lights
    // reach everywhere and skip the test.
    const Bounds reach{light->transform().position(), Vector3(light->range)};
    if (light != main && (light->lightType == LightType::Directional || frustum.Touches(reach))) add(light);
  }
}

}  // namespace

bool CameraData::HasOpaqueOnlyEffects() const {
  return std::any_of(effects.begin(), effects.end(), [](const auto& effect) { return effect && effect->opaqueOnly; });
}

const VisibleLight* LightData::mainLight() const {
  // Also null when the light reference itself is empty, so test this pointer rather than
  // `hasMainLight`.
  return hasMainLight && visibleLights[0].light ? &visibleLights[0] : nullptr;
}

void RenderingData::Begin(Camera& source, const RenderPipelineAsset& pipeline, const Ref<RenderTexture>& screen,
                          std::span<Light* const> enabledLights, bool stereoDevice) {
  camera.offscreen = static_cast<bool>(source.targetTexture);
  camera.target = camera.offscreen ? source.targetTexture : screen;
  camera.stereo = stereoDevice && !camera.offscreen;
  ReadCamera(source, pipeline, camera);
  dynamicBatching = pipeline.dynamicBatching;

  const bool anyShadows = std::any_of(enabledLights.begin(), enabledLights.end(), std::mem_fn(&Light::castsShadows));
  shadows = {pipeline.mainLightShadows, pipeline.additionalLightShadows, pipeline.screenSpaceShadows,
             anyShadows ? std::min(pipeline.shadowDistance, source.farClipPlane) : 0,
             std::clamp(pipeline.shadowResolution, 16, kMaxPictureSize)};
  cullResults.Begin(source, shadows.distance);

  CullLights(enabledLights, cullResults.frustum(), lights);
  const int others = static_cast<int>(lights.visibleLights.size()) - lights.hasMainLight;
  // Limits only the count, not the list: a main light and ten others leave 11 entries but a count
  // of at most 8.
  lights.additionalLightCount = std::min(others, std::clamp(pipeline.maxAdditionalLights, 0, kMaxAdditionalLights));
}

}  // namespace orbis
