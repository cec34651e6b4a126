local Language = require("UI.Language")
local Profile = require("Features.Profile")
local Settings = require("Features.Settings")
local Title = require("Features.Title")

local SettingsPanel = require("UI.Panel").Extend()

function SettingsPanel:OnOpen()
  Language.Offer(self.controls.LanguageDropdown)
  self.controls.MusicSlider:SetValueWithoutNotify(Settings.Get("musicVolume"))
  self.controls.SoundsToggle:SetIsOnWithoutNotify(Settings.Get("soundsOn"))
  self.controls.NotchToggle:SetIsOnWithoutNotify(ScreenFitter.NotchType ~= ENotchType.NONE)
end

function SettingsPanel:OnClose() Profile.Save() end

function SettingsPanel:OnLanguageDropdownChange(option) Language.Choose(option) end

function SettingsPanel:OnMusicSliderChange(volume) Settings.Set("musicVolume", volume) end

function SettingsPanel:OnSoundsToggleChange(isOn) Settings.Set("soundsOn", isOn) end

--- For a phone whose notch the game does not know: the panels keep clear of the top and the bottom of the screen.
function SettingsPanel:OnNotchToggleChange(isOn)
  ScreenFitter.SetNotchTypeByIndex((isOn and ENotchType.IPX or ENotchType.NONE).value)
end

function SettingsPanel:OnSwitchBtnClick() Title.SwitchAccount() end

return SettingsPanel
