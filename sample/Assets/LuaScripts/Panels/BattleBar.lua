local Scenes = require("Scenes")

local BattleBarPanel = require("UI.Panel").Extend()

function BattleBarPanel:OnOpen(title) self.controls.TitleTxt.text = title end

function BattleBarPanel:OnBackBtnClick() Scenes.ReturnToMap() end

return BattleBarPanel
