local Language = require("UI.Language")
local Login = require("Features.Login")
local Look = require("UI.Look")
local Profile = require("Features.Profile")
local Settings = require("Features.Settings")
local Shop = require("Features.Shop")
local Title = require("Features.Title")
local UIController = require("UIController")

local SettingsPanel = require("UI.Panel").Extend()

function SettingsPanel:OnOpen()
  Language.Offer(self.controls.LanguageDropdown)
  self.controls.MusicSlider:SetValueWithoutNotify(Settings.Get("musicVolume"))
  self.controls.SoundsToggle:SetIsOnWithoutNotify(Settings.Get("soundsOn"))
  self.controls.NotchToggle:SetIsOnWithoutNotify(ScreenFitter.NotchType ~= ENotchType.NONE)
  self:ShowPlayer()
  self:Listen(Shop.onGranted, self.ShowGranted)
end

function SettingsPanel:ShowPlayer()
  local player = Login.player
  self.playerId = player and player.playerId ~= 0 and tostring(player.playerId) or nil
  local shown = self.playerId and Language.Text("settings_player", self.playerId) or Language.Text("settings_offline")
  self.controls.IdTxt.text = shown
  self.controls.CopyBtn.object:SetActive(self.playerId ~= nil)
end

function SettingsPanel:Note(words, color)
  self.controls.NoticeTxt.text = words
  self.controls.NoticeTxt.color = color or Look.MUTED
end

function SettingsPanel:ShowGranted(good)
  self:Note(Language.Text("settings_bought", Look.Amount(good.amount)), Look.GOOD)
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

function SettingsPanel:OnCopyBtnClick()
  VantorSDK.DeviceInfo.CopyTextToSystem(self.playerId)
  self:Note(Language.Text("settings_copied"))
end

function SettingsPanel:OnBuyBtnClick()
  local asked, problem = Shop.Buy("sample.gold_1000")
  if not asked then self:Note(Language.Text(problem), Look.BAD) end
end

function SettingsPanel:OnHelpBtnClick() UIController.Open("Help") end

return SettingsPanel
