/*
 * Carries out the ordinary steps of drawing a camera: depth, intermediate textures, shader
 * constants, opaque objects, sky, transparent objects, copies and image effects. Setup leaves the
 * target handles or light indices in a pass, and Execute reads them together with the frame's
 * RenderingData. The passes share no pointers to textures; they meet through handles, so a target
 * has to be allocated by one pass before another draws into it or copies from it. Lights and
 * surroundings travel as global uniforms, which SetupConstantsPass must write before the draws
 * that depend on them.
 */
#include "engine/render/pipeline/standard_passes.h"

#include "engine/base/error.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/pipeline/forward_renderer.h"
#include "engine/render/render_settings.h"

namespace orbis {
namespace {

const ShaderId kForwardTags[] = {kForwardShadingTag, kPlainUnlitTag};
// Image effects write to these two in turn, so that an effect does not read the texture it is
// writing.
const RenderTargetHandle kEffectTargets[] = {"_ImageEffectA", "_ImageEffectB"};

const ShaderId kMainLightDirectionId = "_MainLightDirection";
const ShaderId kMainLightColorId = "_MainLightColor";
const ShaderId kLightCountId = "_AdditionalLightCount";
const ShaderId kLightPositionId = "_AdditionalLightPosition";
const ShaderId kLightColorId = "_AdditionalLightColor";
const ShaderId kLightSpotId = "_AdditionalLightSpot";
const ShaderId kAmbientProbeId = "_AmbientProbe";
const ShaderId kFogColorId = "_FogColor";
const ShaderId kFogParametersId = "_FogParameters";
const ShaderId kCubemapId = "_Cubemap";
const ShaderId kReflectionCubeId = "_ReflectionCube";
const ShaderId kReflectionIntensityId = "_ReflectionIntensity";
const ShaderId kSubtractiveShadowColorId = "_SubtractiveShadowColor";

// False for Depth and Nothing, the modes in which the camera keeps the colour already in its
// target.
bool ClearsColor(const CameraData& camera) {
  return camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
}

Vector4 Radiance(const Light& light) {
  return Vector4(light.color.r, light.color.g, light.color.b, 0) * light.intensity;
}

// Packs the lights into parallel arrays in which slot i belongs to indices[i]. There may be at
// most kMaxAdditionalLights indices, the size of the arrays. A light that is gone is skipped
// without moving the others, so the slots still match the indices.
void SetAdditionalLights(const LightData& lights, std::span<const int> indices, PropertyBlock& globals) {
  std::array<Vector4, kMaxAdditionalLights> positions;
  std::array<Vector4, kMaxAdditionalLights> colors;
  std::array<Vector4, kMaxAdditionalLights> spots;
  for (size_t i = 0; i < indices.size(); ++i) {
    const VisibleLight& visible = lights.visibleLights[indices[i]];
    if (!visible.light) continue;
    const Light& light = *visible.light;
    // The w component tells the kinds apart: 0 marks a direction towards the light, and anything
    // else is a position with one over the squared range, such as 0.01 for a range of 10. The
    // lower bound keeps a range of 0 from dividing by zero.
    positions[i] = light.lightType == LightType::Directional
                       ? Vector4(-visible.forward(), 0)
                       : Vector4(visible.position(), 1 / std::max(light.range * light.range, 1e-6f));
    colors[i] = Radiance(light);
    // A cone that no direction can miss stands for none.
    spots[i] = {visible.forward(),
                light.lightType == LightType::Spot ? std::cos(glm::radians(light.spotAngle / 2)) : -2};
  }
  globals.SetFloat(kLightCountId, indices.size());
  globals.SetVectors(kLightPositionId, positions);
  globals.SetVectors(kLightColorId, colors);
  globals.SetVectors(kLightSpotId, spots);
}

void SetSurroundings(const Lighting& lighting, PropertyBlock& globals) {
  // Adding one to the mode leaves 0 free to mean no fog.
  const float fogMode = lighting.fog ? static_cast<int>(lighting.fogMode) + 1 : 0;
  // Without a skybox this stays null, and so does the reflection cube below unless the mode is
  // Custom.
  const Ref<Texture> sky = lighting.skybox ? lighting.skybox->GetTexture(kCubemapId) : Ref<Texture>();
  globals.SetVectors(kAmbientProbeId, lighting.CalculateAmbient());
  globals.SetColor(kFogColorId, lighting.fogColor);
  globals.SetVector(kFogParametersId,
                    {fogMode, lighting.fogStartDistance, lighting.fogEndDistance, lighting.fogDensity});
  globals.SetTexture(kReflectionCubeId,
                     lighting.defaultReflectionMode == DefaultReflectionMode::Custom ? lighting.customReflection : sky);
  globals.SetFloat(kReflectionIntensityId, lighting.reflectionIntensity);
  globals.SetColor(kSubtractiveShadowColorId, lighting.subtractiveShadowColor);
}

}  // namespace

void SetupForwardRenderingPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  context.SetView(data.camera.view, data.camera.projection);
}

void DepthOnlyPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  // The descriptor is used exactly as Setup received it, so its format has to suit a depth target
  // already.
  const Ref<RenderTexture> depth = context.AllocateTarget(m_Targets.depth, m_Targets.descriptor);
  context.SetRenderTarget({}, depth, depth->area());
  context.Clear({}, true);
  context.DrawRenderers({.tags = {&kDepthOnlyTag, 1}, .dynamicBatching = data.dynamicBatching}, {kOpaqueQueues});
}

void CreateRenderTexturesPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  RenderTextureDescriptor descriptor = m_Targets.descriptor;
  // Colour and depth are made from the same copy, so they agree in size and sample count, as
  // textures bound together must; just the format changes between the two allocations.
  descriptor.samples = data.camera.msaaSamples;
  context.AllocateTarget(m_Targets.color, descriptor);
  descriptor.format = TextureFormat::Depth;
  context.AllocateTarget(m_Targets.depth, descriptor);
  if (ClearsColor(data.camera)) return;
  context.SetRenderTarget(m_Targets.color, m_Targets.depth);
  // The depth texture is new and holds nothing useful. With the flag Nothing, OpaqueForwardPass
  // does not clear depth either, so this clear is what gives its depth test a defined start.
  context.Clear({}, true);
  context.Blit(kCameraTarget, m_Targets.color);
}

void SetupConstantsPass::Setup(int maxVisibleAdditionalLights, std::span<const int> lightIndices) {
  // Keeps a view of the first indices and copies none: six indices with a limit of 4 leave the
  // first four.
  m_LightIndices = lightIndices.first(std::min<size_t>(lightIndices.size(), maxVisibleAdditionalLights));
}

void SetupConstantsPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  const VisibleLight* main = data.lights.mainLight();
  // The vector points towards the light. With no main light it points up and the colour is zero,
  // so shaders get a usable direction and no light from it.
  context.globals.SetVector(kMainLightDirectionId, {main ? -main->forward() : kUp, 0});
  context.globals.SetVector(kMainLightColorId, main ? Radiance(*main->light) : Vector4());
  SetAdditionalLights(data.lights, m_LightIndices, context.globals);
  SetSurroundings(RenderSettings::Get(), context.globals);
}

void OpaqueForwardPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  const CameraData& camera = data.camera;
  context.SetRenderTarget(m_Targets.color, m_Targets.depth);
  // Skybox and SolidColor clear colour and depth, Depth clears depth alone, and Nothing clears
  // neither. Skybox also fills in the background colour, which stays visible when SkyboxPass finds
  // no material and returns early.
  context.Clear(ClearsColor(camera) ? std::optional(camera.backgroundColor) : std::nullopt,
                camera.clearFlags != CameraClearFlags::Nothing);
  context.DrawRenderers({kForwardTags, SortCriteria::Opaque, m_PerObjectData, data.dynamicBatching}, {kOpaqueQueues});
}

void SkyboxPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  const Ref<Material>& sky = RenderSettings::Get().skybox;
  if (!sky) return;
  const CameraData& camera = data.camera;
  // Large enough to fill an orthographic view too; the shader puts it behind everything.
  const float size = 2 * std::max({camera.farClipPlane, 1 / camera.projection[0][0], 1 / camera.projection[1][1]});
  context.SetRenderTarget(m_Targets.color, m_Targets.depth);
  // The fourth column of the inverse view matrix is the camera's position.
  context.Draw({BuiltinAssets::Get().MeshOf(PrimitiveType::Cube), sky,
                ComposeMatrix(glm::inverse(camera.view)[3], {}, Vector3(size))});
}

void CopyPass::Setup(RenderTargetHandle source, RenderTargetHandle destination) {
  m_Source = source;
  m_Destination = destination;
}

void CopyPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  // The copy gets its size from the camera and its format from the constructor, which also decides
  // whether colour or depth is copied.
  RenderTextureDescriptor descriptor = ForwardRenderer::CreateRenderTextureDescriptor(data.camera);
  descriptor.format = m_Format;
  context.AllocateTarget(m_Destination, descriptor);
  context.Copy(m_Source, m_Destination, m_Format);
}

void TransparentForwardPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  // Nothing is cleared here: transparent objects blend over the colour drawn so far and are tested
  // against its depth. The target is bound again because a pass in between may have bound another.
  context.SetRenderTarget(m_Targets.color, m_Targets.depth);
  context.DrawRenderers({kForwardTags, SortCriteria::Transparent, m_PerObjectData, data.dynamicBatching},
                        {kTransparentQueues});
}

void PostProcessPass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  RenderTargetHandle current = m_Targets.color;
  for (const Ref<ImageEffect>& effect : data.camera.effects) {
    if (!effect || effect->opaqueOnly != m_OpaqueOnly) continue;
    // The comparison serves as the index: from the colour target or B the next target is A, and
    // from A it is B. Three effects therefore go colour to A, A to B, B to A.
    const RenderTargetHandle next = kEffectTargets[current == kEffectTargets[0]];
    const Ref<RenderTexture> destination = context.AllocateTarget(next, m_Targets.descriptor);
    // An effect that fails leaves current alone, so the next one starts from the last good image
    // and writes over the failed result.
    if (Guarded([&] { effect->OnRenderImage(context.TextureOf(current), destination); })) current = next;
  }
  const RenderTargetHandle result = m_OpaqueOnly ? m_Targets.color : kCameraTarget;
  // With no effect run, the opaque-only pass is already at its result and copies nothing, while
  // the other still has to bring the colour to the camera's target.
  if (current != result) context.Blit(current, result);
}

}  // namespace orbis
