/*
 * Blends a scene between a sun look and a night look, driven by one number that scripts set.
 * SetInterpolationValue only marks the component dirty; the settings manager calls ApplySettings
 * later, if the component is on top of its stack. ApplySettings loads the base configuration first
 * and then writes the blended light, ambient colour and fog over it, so that order has to stay.
 */
#include "map/render/lighting/lighting_interpolation.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

const ShaderId kDayNightKeyword = "_DAYNIGHT";
const ShaderId kIsLampOnId = "_IsLampOn";

constexpr double kSmallestChange = 1e-8;
constexpr std::string_view kMissingConfiguration = "Some LightSettings is null, Can not apply Interpolation!";

/// While one scene gives way to another there are two providers, and the keyword must outlast the first.
struct DayNightProviders {
  int enabled = 0;
};

// While two scenes overlap, the count goes 1, 2 and back to 1 when the older provider is disabled,
// so the keyword stays on. Each call with 1 needs a matching call with -1, or the keyword sticks.
void CountProvider(int change) {
  int& enabled = Service<DayNightProviders>().enabled;
  enabled += change;
  Graphics::Get().globalKeywords().Set(kDayNightKeyword, enabled > 0);
}

}  // namespace

void LightingInterpolation::SetInterpolationValue(float value) {
  // The comparison is negated so that NaN, for which > is false, is turned away along with a
  // change too small to matter.
  if (!(std::abs(double{value} - InterpolationValue) > kSmallestChange)) return;
  InterpolationValue = value;
  OnInterpolationValueChanged();
}

void LightingInterpolation::ApplySettings() {
  if (!GetIsDirty()) return;
  // Cleared ahead of the checks, so that a missing reference is logged once for a change and not
  // on every frame.
  SetIsDirty(false);
  if (!Check()) return;
  if (!BaseLightingConfiguration) return Console::Error(kMissingConfiguration);
  BaseLightingConfiguration->Load();
  ApplyLight(Value());
  ApplyLightingSettings(Value());
}

void LightingInterpolation::OnEnable() {
  CountProvider(1);
  if (BaseLightingConfiguration && SunLightingConfiguration && NightLightingConfiguration) {
    BaseLightingConfiguration->Load();
  }
  SetIsDirty(true);
  ILightingSettings::OnEnable();
}

void LightingInterpolation::OnDisable() {
  CountProvider(-1);
  SetIsDirty(false);
  ILightingSettings::OnDisable();
}

void LightingInterpolation::Start() {
  if (!Check()) return;
  SunLight->object().SetActive(false);
  NightLight->object().SetActive(false);
}

bool LightingInterpolation::Check() const {
  if (!SunLight || !NightLight) {
    Console::Error("Some Light is null, Can not apply Interpolation!");
    return false;
  }
  if (!SunLightingConfiguration || !NightLightingConfiguration) {
    Console::Error(kMissingConfiguration);
    return false;
  }
  return true;
}

void LightingInterpolation::OnInterpolationValueChanged() {
  // While enabled, missing references are left for ApplySettings to report; while disabled, they
  // are reported here and the flag stays as it was.
  if (enabled() || Check()) SetIsDirty(true);
}

void LightingInterpolation::ApplyLight(float night) {
  Light* light = object().GetComponent<Light>();
  // Without a light of its own the component still blends the ambient colour and the fog.
  if (!light) return;
  transform().SetRotation(glm::slerp(SunLight->transform().rotation(), NightLight->transform().rotation(), night));
  light->color = Lerp(SunLight->color, NightLight->color, night);
  light->intensity = Lerp(SunLight->intensity, NightLight->intensity, night);
  light->shadowStrength = Lerp(SunLight->shadowStrength, NightLight->shadowStrength, night);
}

void LightingInterpolation::ApplyLightingSettings(float night) {
  // Takes a pointer to a member, so that the same member is read from both configurations and
  // written to the render settings.
  const auto blend = [&](auto Lighting::*setting) {
    RenderSettings::Get().*setting =
        Lerp(*SunLightingConfiguration.*setting, *NightLightingConfiguration.*setting, night);
  };
  blend(&Lighting::ambientSkyColor);
  blend(&Lighting::fogColor);
  blend(&Lighting::fogStartDistance);
  blend(&Lighting::fogEndDistance);
  // Compares the clamped result of the curve, not the raw number: with LampOnValue 0.5 and the
  // default linear curve, 0.5 gives 1 and 0.4 gives 0. With LampOnValue 0 the lamps are on even at
  // full day.
  Graphics::Get().globals().SetFloat(kIsLampOnId, Value() >= LampOnValue ? 1 : 0);
}

void LightingInterpolation::Describe(TypeBuilder<LightingInterpolation>& type) {
  using Self = LightingInterpolation;
  type.Field("IntervalTime", &Self::IntervalTime)
      .Field("TransitionTime", &Self::TransitionTime)
      .Field("SunLight", &Self::SunLight)
      .Field("NightLight", &Self::NightLight)
      .Field("BaseLightingConfiguration", &Self::BaseLightingConfiguration)
      .Field("SunLightingConfiguration", &Self::SunLightingConfiguration)
      .Field("NightLightingConfiguration", &Self::NightLightingConfiguration)
      .Field("InterpolationCurve", &Self::InterpolationCurve)
      .Field("InterpolationValue", &Self::InterpolationValue)
      .Field("LampOnValue", &Self::LampOnValue)
      .Stored("LightingSettingsName", &Self::LightingSettingsName)
      .Method("SetInterpolationValue", &Self::SetInterpolationValue);
}

}  // namespace orbis
