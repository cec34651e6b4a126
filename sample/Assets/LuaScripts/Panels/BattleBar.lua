local CoController = require("CoController")
local Scenes = require("Scenes")

local BattleBarPanel = require("UI.Panel").Extend()

function BattleBarPanel:OnOpen(title) self.controls.TitleTxt.text = title end

function BattleBarPanel:OnBackBtnClick() Scenes.ReturnToMap() end

--- The key does what the bar's button does.
function BattleBarPanel:Back()
  CoController.Spawn(Scenes.ReturnToMap)
  return true
end

return BattleBarPanel
