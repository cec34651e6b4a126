-- The player's language: the one chosen on this device, or else the device's own. The texts are in
-- Bundles/localization.
local Language = {
  CODES = { "en", "cn" },
  NAMES = { "English", "简体中文" },
  --- Functions to call after a change. Texts with a LocalizedText component follow by themselves.
  onChanged = {},
}

local FILE = "language.lua"

local current

local function Use(code)
  current = code
  LocalizationTool.SetLanguage(code)
end

function Language.Current()
  if not current then
    local saved = GameController.instance.playerSetting:ReadEncryptTable(FILE)
    Use(saved and saved.code or VantorSDK.DeviceInfo.GetLangCode() == "cn" and "cn" or "en")
  end
  return current
end

--- The text of that id with its {0}, {1}, ... filled in. What is no id stands for itself.
function Language.Text(id, ...)
  Language.Current()
  if not LocalizationTool.TryGetLocalizedText(id) then return id end
  if select("#", ...) == 0 then return LocalizationTool.GetLocalizedText(id) end
  local arguments = { ... }
  for index, value in ipairs(arguments) do arguments[index] = tostring(value) end
  return LocalizationTool.GetLocalizedTextArgsN(id, arguments)
end

--- Fills the localized texts below an object now, rather than at their first frame.
function Language.Translate(object)
  for _, text in ipairs(object:GetComponentsInChildren(LocalizedText, true)) do text:SetLocalText() end
end

function Language.Set(code)
  Use(code)
  GameController.instance.playerSetting:WriteEncryptTable({ code = code }, FILE)
  Language.Translate(GameController.instance.UIRoot.object)
  for _, listener in ipairs(Language.onChanged) do listener() end
end

--- A language for this run alone, kept from the player's choice: a developers' tool in Chinese shows the game's texts
--- in Chinese too.
function Language.UseForThisRun(code) Use(code) end

--- Fills a dropdown with the languages; its handler gives the chosen option to Choose.
function Language.Offer(dropdown)
  dropdown.options = Language.NAMES
  for index, code in ipairs(Language.CODES) do
    if code == Language.Current() then dropdown:SetValueWithoutNotify(index - 1) end
  end
end

function Language.Choose(option) Language.Set(Language.CODES[option + 1]) end

return Language
