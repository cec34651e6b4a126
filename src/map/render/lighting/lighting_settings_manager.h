#pragma once

#include "engine/scene/singleton.h"

namespace orbis {

enum class LightingSettingsType { Static, Dynamic };

/// A component that wants to set the scene's lighting. It is on the manager's stack while it is enabled, provided that
/// there was a manager when it was enabled.
class ILightingSettings : public Component {
 public:
  static void Describe(TypeBuilder<ILightingSettings>& type);

  virtual std::string GetName() const = 0;
  /// Also clears the dirty flag.
  virtual void ApplySettings() = 0;
  bool GetIsDirty() const { return m_IsDirty; }
  void SetIsDirty(bool dirty) { m_IsDirty = dirty; }
  virtual LightingSettingsType GetLightingSettingsType() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_IsDirty = false;
};

/// Gives the lighting to the provider that came last: applies it when it comes to the top, and whenever it is dirty.
class LightingSettingsManager : public MonoSingleton<LightingSettingsManager> {
 public:
  /// Does nothing for a provider that is there already.
  void Push(ILightingSettings& settings);
  /// Popping the last one leaves the lighting as it is.
  void Pop(ILightingSettings& settings);
  Ref<ILightingSettings> CurrentLightingSettings();

 private:
  void Update() override;
  void ApplyCurrent();

  std::vector<Ref<ILightingSettings>> m_SettingsList;
};

}  // namespace orbis
