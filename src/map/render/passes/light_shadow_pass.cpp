/*
 * Sends the shadow and occlusion colours of the main light to shaders as global values. Execute
 * first has UpdateState copy the LightSetting beside that light into members, and then records the
 * members into a command buffer. As the members outlive the frame, the last state goes on being
 * sent when there is nothing new to read.
 */
#include "map/render/passes/light_shadow_pass.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

const ShaderId kKeyword = "_LIGHT_SHADOW_COLOR";
const ShaderId kLightShadowColorId = "_LightShadowColor";
const ShaderId kOcclusionColorId = "_OcclusionColor";
const ShaderId kShadowIntensityId = "_LightShadowColorIntensity";
const ShaderId kOcclusionIntensityId = "_OcclusionColorIntensity";

}  // namespace

void LightSetting::Describe(TypeBuilder<LightSetting>& type) {
  type.NotExported()
      .Stored("ShadowColor", &LightSetting::ShadowColor)
      .Stored("ShadowColorIntensity", &LightSetting::ShadowColorIntensity)
      .Stored("OcclusionColor", &LightSetting::OcclusionColor)
      .Stored("OcclusionColorIntensity", &LightSetting::OcclusionColorIntensity);
}

void LightShadowPassImpl::Execute(ForwardRenderer* renderer, RenderContext& context, const RenderingData& data) {
  RequireRenderer(renderer);
  UpdateState(data.lights);
  // Set in both cases, so that the keyword is also turned off; the colours and intensities are
  // then still sent with their last values.
  m_Commands.SetKeyword(kKeyword, m_Enabled);
  m_Commands.SetGlobalColor(kLightShadowColorId, m_ShadowColor);
  m_Commands.SetGlobalColor(kOcclusionColorId, m_OcclusionColor);
  m_Commands.SetGlobalFloat(kShadowIntensityId, m_LightShadowColorIntensity);
  m_Commands.SetGlobalFloat(kOcclusionIntensityId, m_OcclusionColorIntensity);
  context.ExecuteCommandBuffer(m_Commands);
}

void LightShadowPassImpl::UpdateState(const LightData& lights) {
  const VisibleLight* main = lights.mainLight();
  // Leaves m_Enabled alone as well as the colours: if the keyword was on, it stays on after the
  // main light stops casting shadows.
  if (!main || !main->light->castsShadows) return;
  // Only a warning: the setting of such a light is used all the same.
  if (main->light->lightType != LightType::Directional) {
    Console::Warning("Only directional lights are supported for light shadow color.");
  }
  const LightSetting* setting = main->light->object().GetComponent<LightSetting>();
  m_Enabled = setting && setting->enabled();
  if (!m_Enabled) return;
  m_ShadowColor = setting->ShadowColor;
  m_OcclusionColor = setting->OcclusionColor;
  m_LightShadowColorIntensity = setting->ShadowColorIntensity;
  m_OcclusionColorIntensity = setting->OcclusionColorIntensity;
}

}  // namespace orbis
