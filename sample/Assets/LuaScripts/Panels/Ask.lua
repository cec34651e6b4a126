-- A small window with one question and two answers, such as what to do at a fort of the map, or whether to quit.
--
--   if require("Panels.Ask").Question(title, text, "Fight", "Close") then ... end
local CoController = require("CoController")
local UIController = require("UIController")

local AskPanel = require("UI.Panel").Extend()

local function Label(button, text) button.transform:Find("Label"):GetComponent(Engine.Text).text = text end

function AskPanel:OnOpen(title, text, yes, no)
  local controls = self.controls
  controls.TitleTxt.text, controls.TextTxt.text = title, text
  Label(controls.YesBtn, yes)
  Label(controls.NoBtn, no)
end

function AskPanel:OnYesBtnClick()
  self.answer = true
  self:Close()
end

function AskPanel:OnNoBtnClick() self:Close() end

--- Waits for the answer: true for `yes`; false for `no`, for the window's own close, and for Back. A question that is
--- open already gives way to this one.
function AskPanel.Question(title, text, yes, no)
  UIController.Close("Ask")
  local panel = UIController.Open("Ask", title, text, yes, no)
  CoController.WaitUntil(function() return not panel.isOpen end)
  return panel.answer == true
end

return AskPanel
