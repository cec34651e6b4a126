local Language = require("UI.Language")
local Profile = require("Features.Profile")
local Settings = require("Features.Settings")
local Title = require("Features.Title")

local SettingsPanel = require("UI.Panel").Extend()

function SettingsPanel:OnOpen()
  Language.Offer(self.controls.LanguageDropdown)
  self.controls.MusicSlider:SetValueWithoutNotify(Settings.Get("musicVolume"))
  self.controls.SoundsToggle:SetIsOnWithoutNotify(Settings.Get("soundsOn"))
end

function SettingsPanel:OnClose() Profile.Save() end

function SettingsPanel:OnLanguageDropdownChange(option) Language.Choose(option) end

function SettingsPanel:OnMusicSliderChange(volume) Settings.Set("musicVolume", volume) end

function SettingsPanel:OnSoundsToggleChange(isOn) Settings.Set("soundsOn", isOn) end

function SettingsPanel:OnSwitchBtnClick() Title.SwitchAccount() end

return SettingsPanel
