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
  self.controls.NotchToggle:SetIsOnWithoutNotify(Settings.KeepsClearOfNotch())
  self:ShowPlayer()
  self:Listen(Shop.onGranted, self.ShowGranted)
  self:Listen(Language.onChanged, self.Retell)
end

--- The texts that the panel writes itself follow a change of language too.
function SettingsPanel:Retell()
  self:ShowPlayer()
  if self.note then self:Note(unpack(self.note)) end
end

--- An id is a number below 2^53 and its text from there on; tostring would keep only 14 digits of the number.
local function IdText(id) return type(id) == "string" and id or ("%d"):format(id) end

function SettingsPanel:ShowPlayer()
  local player = Login.player
  self.playerId = player and player.playerId ~= 0 and IdText(player.playerId) or nil
  local shown = self.playerId and Language.Text("settings_player", self.playerId) or Language.Text("settings_offline")
  self.controls.IdTxt.text = shown
  self.controls.CopyBtn.object:SetActive(self.playerId ~= nil)
end

--- Shows the text of an id, filled with the further arguments.
function SettingsPanel:Note(color, id, ...)
  self.note = { color, id, ... }
  self.controls.NoticeTxt.text = Language.Text(id, ...)
  self.controls.NoticeTxt.color = color
end

function SettingsPanel:ShowGranted(good)
  self:Note(Look.GOOD, "settings_bought", Look.Amount(good.amount))
end

function SettingsPanel:OnClose() Profile.Save() end

function SettingsPanel:OnLanguageDropdownChange(option) Language.Choose(option) end

function SettingsPanel:OnMusicSliderChange(volume) Settings.Set("musicVolume", volume) end

function SettingsPanel:OnSoundsToggleChange(isOn) Settings.Set("soundsOn", isOn) end

--- For a phone whose notch the game does not know: the panels keep clear of the top and the bottom of the screen.
function SettingsPanel:OnNotchToggleChange(isOn) Settings.Set("keepClearOfNotch", isOn) end

function SettingsPanel:OnSwitchBtnClick() Title.SwitchAccount() end

function SettingsPanel:OnCopyBtnClick()
  VantorSDK.DeviceInfo.CopyTextToSystem(self.playerId)
  self:Note(Look.MUTED, "settings_copied")
end

function SettingsPanel:OnBuyBtnClick()
  local asked, problem = Shop.Buy("sample.gold_1000")
  if not asked then self:Note(Look.BAD, problem) end
end

function SettingsPanel:OnHelpBtnClick() UIController.Open("Help") end

return SettingsPanel
