#pragma once

#include "map/render/lighting/lighting_configuration.h"
#include "map/render/lighting/lighting_settings_manager.h"

namespace orbis {

/// A scene's fixed lighting. Without a configuration it changes nothing, but still keeps those below it from doing so.
class StaticLightingSettingsComponent : public ILightingSettings {
 public:
  Ref<LightingConfiguration> StaticLightingConfiguration;

  std::string GetName() const override {
    return StaticLightingConfiguration ? StaticLightingConfiguration->name() : "";
  }
  LightingSettingsType GetLightingSettingsType() const override { return LightingSettingsType::Static; }

  void ApplySettings() override {
    if (StaticLightingConfiguration) StaticLightingConfiguration->Load();
    SetIsDirty(false);
  }
};

}  // namespace orbis
