-- What the player carries: a few hundred stacks in a grid.
local Hud = require("Features.Hud")
local UIController = require("UIController")

local Bag = { stacks = {} }

local KINDS = { "Gold", "Gem", "Food", "Wood", "Scroll", "Gift", "Star", "Shield", "Crown", "Flag", "Mail", "Map" }

function Bag.Start()
  for index = 1, 240 do
    local kind = KINDS[(index * 5) % #KINDS + 1]
    table.insert(Bag.stacks, { kind = kind, count = (index * 37) % 500 + 1 })
  end
  Hud.AddEntry("bag_title", "Bag", function() UIController.Open("Bag") end)
end

return Bag
