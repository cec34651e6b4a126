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
