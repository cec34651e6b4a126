local ContentUpdate = require("Features.ContentUpdate")
local Language = require("UI.Language")
local Profile = require("Features.Profile")

local Login = require("UI.Panel").Extend()

function Login:OnOpen()
  local controls = self.controls
  controls.AccountInputField.component.text = Profile.data.account or ""
  controls.AutoToggle:SetIsOnWithoutNotify(Profile.data.autoLogin == true)
  Language.Offer(controls.LanguageDropdown)
  self:Listen(Language.onChanged, self.ShowNews)
  self:ShowNews()
  print("Waiting for the player to log in.")
end

function Login:ShowNews()
  self.controls.NoticeTxt.text = ContentUpdate.Notice(Language.Current())
  self.controls.VersionTxt.text = Language.Text("title_version", ContentUpdate.version)
end

function Login:OnLanguageDropdownChange(option) Language.Choose(option) end

function Login:OnEnterBtnClick()
  local account = self.controls.AccountInputField.component.text:match("^%s*(.-)%s*$")
  Profile.data.account = account ~= "" and account or nil
  Profile.data.autoLogin = self.controls.AutoToggle.isOn
  Profile.Save()
  self:Close()
end

return Login
