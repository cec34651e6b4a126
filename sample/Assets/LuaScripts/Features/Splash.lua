-- Covers the screen from the first frame, through the update, until every feature has started.
local UIController = require("UIController")

local Splash = {}

function Splash.Start() UIController.Open("Loading") end

return Splash
