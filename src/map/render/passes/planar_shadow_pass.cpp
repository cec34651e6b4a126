/*
 * Draws flat shadows by rendering the opaque objects again for visible lights that have an enabled
 * LightPlanar with a plane. The constructor makes four materials from one shader, and Execute
 * gives the next of them to each such light until they run out. Destroy drops the materials, after
 * which Execute draws nothing.
 */
#include "map/render/passes/planar_shadow_pass.h"

#include "core/content/resource_controller.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

const ShaderId kLightPositionId = "_LightPosition";
const ShaderId kLightTypeId = "_LightType";
const ShaderId kShadowColorId = "_ShadowColor";
const ShaderId kWorldToGroundId = "_World2Ground";
const ShaderId kGroundToWorldId = "_Ground2World";

void DescribeShadow(Material& material, const VisibleLight& visible, const Transform& plane) {
  const bool directional = visible.light->lightType == LightType::Directional;
  material.SetColor(kShadowColorId, visible.light->color);
  material.SetFloat(kLightTypeId, directional ? 0 : 1);
  // For a directional light the direction towards it is sent in place of a position. The last
  // component is 1 in both cases, so the light type is what tells them apart.
  material.SetVector(kLightPositionId, {directional ? -visible.forward() : visible.position(), 1});
  material.SetMatrix(kWorldToGroundId, plane.worldToLocalMatrix());
  material.SetMatrix(kGroundToWorldId, plane.localToWorldMatrix());
}

}  // namespace

PlanarShadowPassImpl::PlanarShadowPassImpl() {
  const Ref<Shader> shader = ResourceController::LoadShader("shader/PlanarShadow");
  if (!shader) return;
  for (Ref<Material>& material : m_OverrideMaterials) material = Material::Create(shader);
}

void PlanarShadowPassImpl::Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) {
  auto material = m_OverrideMaterials.begin();
  for (const VisibleLight& visible : data.lights.visibleLights) {
    if (material == m_OverrideMaterials.end() || !*material) return;
    const LightPlanar* planar = visible.light ? visible.light->object().GetComponent<LightPlanar>() : nullptr;
    if (!planar || !planar->enabled() || !planar->Plane) continue;
    DescribeShadow(**material, visible, *planar->Plane);
    // The material moves on only here, so a light without a plane uses none up: if the first light
    // has no plane, the second gets material 0.
    context.DrawRenderers({.tags = {&kForwardShadingTag, 1}, .overrideMaterial = *material++}, {kOpaqueQueues});
  }
}

void PlanarShadowPass::OnDestroy() {
  if (m_Pass) m_Pass->Destroy();
}

}  // namespace orbis
