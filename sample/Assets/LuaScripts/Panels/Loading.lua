local ContentUpdate = require("Features.ContentUpdate")
local Language = require("UI.Language")
local LogicMain = require("LogicMain")

local Loading = require("UI.Panel").Extend()

--- The stretch of the bar that each state of the update fills.
local STRETCHES = {
  checking = { 0.04, 0.04 },
  downloading = { 0.04, 0.7 },
  extracting = { 0.7, 0.85 },
  installing = { 0.85, 1 },
  restarting = { 1, 1 },
  starting = { 1, 1 },
}

local TIPS = { "loading_tip", "loading_tip_mail", "loading_tip_chat" }
local TIP_SECONDS = 5

function Loading:OnOpen()
  local tips = self.controls.TipsListView
  self.tips = tips.component
  tips.UpdateCellByIndex = function(item, index)
    item.TipTxt.text = Language.Text(TIPS[index])
    item.TipTxt:GetComponent(UITextFitController):RefreshText()
  end
  tips.OnTipBtnClick = function(item, button) self:TurnTowards(button) end
  self.tips:InitPage(#TIPS)
  self:TurnLater()
end

--- The next tip comes after a while, unless the player has turned one since; after the last comes the first.
function Loading:TurnLater()
  self.turns = (self.turns or 0) + 1
  local turn = self.turns
  self.view:WaitingSeconds(function()
    if self.turns ~= turn then return end
    if self.tips:GetCurSnapNearstItemIndex() >= #TIPS - 1 then self.tips:GotoPageIndex(0) else self.tips:JumpToNextPage() end
    self:TurnLater()
  end, TIP_SECONDS)
end

--- A tap on the left half of a tip turns back, on the right half on.
function Loading:TurnTowards(button)
  local inside, point = Game.GameTools.GetInputRectPosition(button.transform)
  if not inside then return end
  if point.x < 0 then self.tips:JumpToLastPage() else self.tips:JumpToNextPage() end
  self:TurnLater()
end

--- A dot turns one page towards its own.
function Loading:OnDotBtnClick(dot)
  self.tips:OnDotClicked(dot.transform:GetSiblingIndex())
  self:TurnLater()
end

function Loading:Update()
  if LogicMain.started then return self:Close() end
  local state = STRETCHES[ContentUpdate.state] and ContentUpdate.state or "starting"
  local from, to = unpack(STRETCHES[state])
  local progress = from + (to - from) * ContentUpdate.progress
  local controls = self.controls
  controls.ProgressSlider.value = progress
  controls.PercentTxt.text = ("%d%%"):format(progress * 100)
  controls.StateTxt.text = Language.Text("loading_" .. state)
  controls.VersionTxt.text = ContentUpdate.version and Language.Text("title_version", ContentUpdate.version) or ""
end

return Loading
