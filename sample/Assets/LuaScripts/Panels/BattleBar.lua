local CoController = require("CoController")
local Scenes = require("Scenes")

local BattleBarPanel = require("UI.Panel").Extend()

-- The bar over the duel and the sand table: what is fought, the way back to the map, and at a duel's end its result.
function BattleBarPanel:OnOpen(title) self.controls.TitleTxt.text = title end

function BattleBarPanel:ShowResult(result, detail)
  local controls = self.controls
  controls.ResultNode.object:SetActive(true)
  controls.ResultTxt.text, controls.DetailTxt.text = result, detail
end

function BattleBarPanel:OnBackBtnClick() Scenes.ReturnToMap() end

--- The key does what the bar's button does.
function BattleBarPanel:Back()
  CoController.Spawn(Scenes.ReturnToMap)
  return true
end

return BattleBarPanel
