-- The banner over a running battle: it says which round is being played.
local UIPveBattle = require("UI.Panel").Extend()

function UIPveBattle:OnOpen() self:ShowRound(nil) end

--- Nil before the first round.
function UIPveBattle:ShowRound(round)
  self.controls.RoundTxt.text = round and ("第 %d 回合"):format(round) or "战斗中"
end

return UIPveBattle
