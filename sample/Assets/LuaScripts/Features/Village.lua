-- The home village, which stands behind the menus while its days and nights pass.
local DayNight = require("DayNight")

local Village = {
  DaemonBundles = { "shader" },
  --- Switch it off while another scene is shown.
  root = nil,
}

local cycle

function Village.Start()
  Village.root = Game.ResourceController.LoadObject("village/Village")
  cycle = Village.root:GetComponentInChildren(LightingInterpolation)
end

function Village.Update()
  if Engine.Object.IsAlive(cycle) then DayNight.Show(cycle, Engine.Time.time) end
end

return Village
