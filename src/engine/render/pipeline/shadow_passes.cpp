/*
 * Renders shadow maps for the main light and for spot lights, and resolves the main light's shadow
 * into a screen-space texture. Setup gives a pass its destination and, for the two caster passes,
 * answers whether there is anything to draw; Execute then allocates the target, draws, and
 * publishes matrices, strengths or a keyword as global shader state. Both caster passes draw
 * through DrawTile, whose result takes a world position straight to map coordinates. FrameCleanup
 * switches the keyword or strength off again, because that state is global and not tied to the
 * pass.
 */
#include "engine/render/pipeline/shadow_passes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace orbis {
namespace {

const ShaderId kMainShadowsKeyword = "_MAIN_LIGHT_SHADOWS";
const ShaderId kScreenSpaceKeyword = "_SCREEN_SPACE_SHADOWS";
const ShaderId kMainWorldToShadowId = "_MainLightWorldToShadow";
const ShaderId kMainStrengthId = "_MainLightShadowStrength";
const ShaderId kAdditionalWorldToShadowId = "_AdditionalLightWorldToShadow";
const ShaderId kAdditionalStrengthId = "_AdditionalLightShadowStrength";
const ShaderId kClipToWorldId = "_ClipToWorld";

// Upper limit for the near plane of a spot light; a range below 10 brings the plane closer, to a
// fiftieth of the range.
constexpr float kSpotNearPlane = 0.2f;

/// Clears a tile of the map and draws the casters into it; answers the way from the world into the map.
Matrix4 DrawTile(RenderContext& context, const RenderingData& data, const Ref<RenderTexture>& map, PixelRect tile,
                 const Matrix4& view, const Matrix4& projection) {
  context.SetRenderTarget({}, map, tile);
  context.Clear({}, true);
  context.SetView(view, projection);
  context.DrawRenderers(
      {.tags = {&kShadowCasterTag, 1}, .dynamicBatching = data.dynamicBatching, .shadowCasters = true}, {});
  // The map is square, so its width serves both axes; as a float it also keeps the divisions below
  // from truncating.
  const float side = map->width();
  // Moves clip coordinates of -1 to 1 into the tile's part of the 0 to 1 map. For a tile at x
  // 1024, 1024 wide, in a map of 2048, the half size is 0.25 and the centre 0.75, so clip x -1
  // lands at 0.5 and 1 lands at 1.
  const Vector3 halfSize(tile.width / side / 2, tile.height / side / 2, 0.5f);
  return ComposeMatrix(Vector3(tile.x / side, tile.y / side, 0) + halfSize, {}, halfSize) * projection * view;
}

Ref<RenderTexture> AllocateMap(RenderContext& context, RenderTargetHandle handle, const ShadowData& shadows) {
  return context.AllocateTarget(handle, {shadows.resolution, shadows.resolution, TextureFormat::Depth});
}

/// A centre, and in w a radius, around what the camera sees up to a distance. Unlike a box it keeps its size as the
/// camera turns, which keeps the edges of shadows still.
Vector4 SphereAroundView(const CameraData& camera, float distance) {
  // In a perspective view w is the depth and in an orthographic one it is 1, so the same division
  // gives half the width and height of either view.
  const auto cornerAt = [&camera](float depth) {
    const float w = (camera.projection * Vector4(0, 0, depth, 1)).w;
    return Vector3(w / camera.projection[0][0], w / camera.projection[1][1], depth);
  };
  const Vector3 near = cornerAt(camera.nearClipPlane);
  const Vector3 far = cornerAt(distance);
  // Setting the squared distances to the near and the far corner equal gives this point on the
  // view axis. Corners (1, 1, 0) and (1, 1, 10) give (102 - 2) / 20 = 5. The lower bound avoids
  // dividing by zero when the distance equals the near plane.
  const float balanced = (SqrLength(far) - SqrLength(near)) / std::max(2 * (far.z - near.z), 1e-5f);
  // In a wide view the balance point falls beyond the far end, and the centre stays at the far end
  // instead: corners (1, 1, 1) and (3, 3, 3) balance at 6, which is cut to 3. The far corners are
  // then the farther ones, so they set the radius in both cases.
  const Vector3 center(0, 0, std::min(balanced, far.z));
  return {MultiplyPoint(glm::inverse(camera.view), center), glm::distance(center, far)};
}

// The main light, if there is one, comes first in visibleLights; hasMainLight then counts as 1,
// and additional light 2 is entry 3.
const VisibleLight& AdditionalLight(const LightData& lights, int index) {
  return lights.visibleLights[index + lights.hasMainLight];
}

}  // namespace

bool MainLightShadowCasterPass::Setup(RenderTargetHandle destination, const RenderingData& data) {
  m_Destination = destination;
  const VisibleLight* main = data.lights.mainLight();
  return main && main->light->castsShadows && data.cullResults.HasShadowCasters();
}

void MainLightShadowCasterPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  const VisibleLight* main = data.lights.mainLight();
  if (!main) return;
  const Vector4 sphere = SphereAroundView(data.camera, data.shadows.distance);
  const float radius = sphere.w;
  // World units per texel: a radius of 32 in a map of 1024 gives 0.0625, and a centre at 10.03
  // then snaps to 10.
  const float texel = 2 * radius / data.shadows.resolution;
  const Matrix4 view = glm::inverse(main->localToWorld);
  // Moving by whole texels keeps the edges from crawling.
  const Vector3 center = glm::round(MultiplyPoint(view, sphere) / texel) * texel;
  // The depth range starts three radii before the centre, so casters between the light and the
  // visible sphere still reach the map, and ends one radius behind it, where the sphere ends.
  const Matrix4 projection = glm::ortho(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                                        center.z - 3 * radius, center.z + radius);
  const Ref<RenderTexture> map = AllocateMap(context, m_Destination, data.shadows);
  context.globals.SetMatrix(kMainWorldToShadowId, DrawTile(context, data, map, map->area(), view, projection));
  context.globals.SetFloat(kMainStrengthId, Clamp01(main->light->shadowStrength));
  context.globalKeywords.Set(kMainShadowsKeyword, true);
}

void MainLightShadowCasterPass::FrameCleanup(CommandBuffer& commands) {
  commands.SetKeyword(kMainShadowsKeyword, false);
}

bool AdditionalLightsShadowCasterPass::Setup(RenderTargetHandle destination, const RenderingData& data,
                                             int maxVisibleAdditionalLights) {
  m_Destination = destination;
  m_Casting.clear();
  for (int i = 0; i < std::min(data.lights.additionalLightCount, maxVisibleAdditionalLights); ++i) {
    const Ref<Light>& light = AdditionalLight(data.lights, i).light;
    // The place in m_Casting later picks the tile, while the stored value remains the light's
    // index among the additional lights.
    if (light && light->castsShadows && light->lightType == LightType::Spot) m_Casting.push_back(i);
  }
  return !m_Casting.empty() && data.cullResults.HasShadowCasters();
}

void AdditionalLightsShadowCasterPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  const Ref<RenderTexture> map = AllocateMap(context, m_Destination, data.shadows);
  // The smallest square grid that holds the lights: five need 3 columns, so a map of 2048 has
  // tiles of 682, and tile 4 starts at (682, 682). The lower bound keeps the next division valid
  // for an empty list.
  const int columns = std::max(1, CeilToInt(std::sqrt(m_Casting.size())));
  const int side = map->width() / columns;
  std::array<Matrix4, kMaxAdditionalLights> worldToShadow;
  // Both arrays are indexed by additional light, not by tile. A light that got no tile keeps
  // strength 0.
  std::array<float, kMaxAdditionalLights> strengths{};
  for (int tile = 0; tile < std::ssize(m_Casting); ++tile) {
    const int index = m_Casting[tile];
    const VisibleLight& spot = AdditionalLight(data.lights, index);
    if (!spot.light) continue;
    const float range = std::max(spot.light->range, 0.01f);
    // The view is 4 degrees wider than the cone, so the map reaches a little past its edge. The
    // clamp stays below 180 degrees, where the tangent of the half angle has no finite value.
    const Matrix4 projection = glm::perspective(glm::radians(std::clamp(spot.light->spotAngle + 4, 1.0f, 175.0f)), 1.0f,
                                                std::min(range / 50, kSpotNearPlane), range);
    worldToShadow[index] = DrawTile(context, data, map, {tile % columns * side, tile / columns * side, side, side},
                                    glm::inverse(spot.localToWorld), projection);
    strengths[index] = Clamp01(spot.light->shadowStrength);
  }
  context.globals.SetMatrices(kAdditionalWorldToShadowId, worldToShadow);
  context.globals.SetNumbers(kAdditionalStrengthId, strengths);
}

void AdditionalLightsShadowCasterPass::FrameCleanup(CommandBuffer& commands) {
  commands.SetGlobalFloat(kAdditionalStrengthId, 0);
}

void ScreenSpaceShadowResolvePass::Setup(const RenderTextureDescriptor& descriptor, RenderTargetHandle destination) {
  m_Descriptor = descriptor;
  m_Destination = destination;
}

void ScreenSpaceShadowResolvePass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  // Created on the first run and kept for later frames.
  if (!m_Material) m_Material = Material::Create(Shader::Find("Hidden/ScreenSpaceShadows"));
  // Undoes projection and view together, so the shader can turn a pixel's clip position back into
  // a world position.
  m_Material->SetMatrix(kClipToWorldId, glm::inverse(data.camera.projection * data.camera.view));
  const Ref<RenderTexture> shadows = context.AllocateTarget(m_Destination, m_Descriptor);
  context.Blit({}, shadows, shadows->area(), m_Material);
  context.globalKeywords.Set(kScreenSpaceKeyword, true);
}

void ScreenSpaceShadowResolvePass::FrameCleanup(CommandBuffer& commands) {
  commands.SetKeyword(kScreenSpaceKeyword, false);
}

}  // namespace orbis
