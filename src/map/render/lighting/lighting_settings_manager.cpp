/*
 * Keeps a stack of lighting providers and lets the newest one set the scene's lighting. A
 * provider's OnEnable pushes it and its OnDisable pops it, and after either change the one then on
 * top is applied at once. Between such changes Update looks at the top alone, so a provider
 * beneath may stay dirty until it gets there.
 */
#include "map/render/lighting/lighting_settings_manager.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void ILightingSettings::OnEnable() {
  if (const Ref<LightingSettingsManager> manager = LightingSettingsManager::Instance()) manager->Push(*this);
}

void ILightingSettings::OnDisable() {
  if (const Ref<LightingSettingsManager> manager = LightingSettingsManager::Instance()) manager->Pop(*this);
}

void ILightingSettings::Describe(TypeBuilder<ILightingSettings>& type) {
  type.NotExported()
      .Method("GetName", &ILightingSettings::GetName)
      .Method("ApplySettings", &ILightingSettings::ApplySettings)
      .Method("GetIsDirty", &ILightingSettings::GetIsDirty)
      .Method("SetIsDirty", &ILightingSettings::SetIsDirty)
      .Method("GetLightingSettingsType", &ILightingSettings::GetLightingSettingsType);
}

void LightingSettingsManager::Push(ILightingSettings& settings) {
  // A second push does not move the provider up: with A and B on the stack, pushing A leaves B on
  // top.
  if (std::find(m_SettingsList.begin(), m_SettingsList.end(), &settings) != m_SettingsList.end()) return;
  m_SettingsList.emplace_back(settings);
  ApplyCurrent();
}

void LightingSettingsManager::Pop(ILightingSettings& settings) {
  std::erase(m_SettingsList, &settings);
  ApplyCurrent();
}

Ref<ILightingSettings> LightingSettingsManager::CurrentLightingSettings() {
  // A provider pops itself from the newest manager, which need not be the one that it was pushed on.
  std::erase_if(m_SettingsList, [](const Ref<ILightingSettings>& settings) { return !settings; });
  return m_SettingsList.empty() ? nullptr : m_SettingsList.back();
}

void LightingSettingsManager::Update() {
  const Ref<ILightingSettings> current = CurrentLightingSettings();
  if (current && current->GetIsDirty()) current->ApplySettings();
}

void LightingSettingsManager::ApplyCurrent() {
  const Ref<ILightingSettings> current = CurrentLightingSettings();
  if (!current) return;
  // An implementation may return early when it is not dirty, as LightingInterpolation does, so
  // without this a provider uncovered by a pop could apply nothing.
  current->SetIsDirty(true);
  current->ApplySettings();
}

}  // namespace orbis
