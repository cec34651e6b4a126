#pragma once

#include "engine/base/animation_curve.h"
#include "map/render/lighting/lighting_configuration.h"
#include "map/render/lighting/lighting_settings_manager.h"

namespace orbis {

/// Day and night: blends the light beside it, the ambient light and the fog by a value that scripts set. Shaders see
/// the keyword "_DAYNIGHT" while it is enabled, and the float "_IsLampOn".
class LightingInterpolation : public ILightingSettings {
 public:
  static void Describe(TypeBuilder<LightingInterpolation>& type);

  /// These two are for the script that keeps the clock.
  float IntervalTime = 0;
  float TransitionTime = 0;
  /// What the light is like at the two ends; their objects are switched off at the start.
  Ref<Light> SunLight;
  Ref<Light> NightLight;
  /// Everything that is not blended.
  Ref<LightingConfiguration> BaseLightingConfiguration;
  Ref<LightingConfiguration> SunLightingConfiguration;
  Ref<LightingConfiguration> NightLightingConfiguration;
  AnimationCurve InterpolationCurve = AnimationCurve::Linear(0, 0, 1, 1);
  float InterpolationValue = 0;
  /// The `Value` from which the lamps are lit.
  float LampOnValue = 0;
  std::string LightingSettingsName;

  /// From 0 for day to 1 for night.
  float Value() const { return Clamp01(InterpolationCurve.Evaluate(InterpolationValue)); }
  /// Unlike writing the field, has the lighting follow on the next frame.
  void SetInterpolationValue(float value);

  std::string GetName() const override { return "MainSceneDayNight"; }
  LightingSettingsType GetLightingSettingsType() const override { return LightingSettingsType::Dynamic; }
  /// Only while dirty. If a light or a configuration is missing, logs that and applies nothing.
  void ApplySettings() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  bool Check() const;
  void OnInterpolationValueChanged();
  void ApplyLight(float night);
  void ApplyLightingSettings(float night);
};

}  // namespace orbis
