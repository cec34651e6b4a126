-- The power ranking of the whole realm: a hundred thousand commanders, made up from their rank, so that the list can
-- show any of them without holding them all.
local Hud = require("Features.Hud")
local UIController = require("UIController")

local Ranking = {
  COUNT = 100000,
  --- Where the player stands.
  MY_RANK = 73512,
}

local FIRST = { "Ar", "Bel", "Cor", "Dra", "El", "Fen", "Gor", "Hal", "Ir", "Jor", "Kel", "Lor", "Mor", "Nor" }
local LAST = { "ric", "wyn", "ath", "mir", "dan", "gar", "iel", "ox", "vin", "una", "stan", "ko" }
local ALLIANCES = { "Iron Wolves", "Dawn Guard", "Red Hand", "Silver Oak", "Storm Crows", "Free Riders" }

--- The commander at that rank, from 1: name, alliance, power and which of the portraits is theirs.
function Ranking.At(rank)
  local seed = rank * 7919
  return {
    rank = rank,
    name = FIRST[seed % #FIRST + 1] .. LAST[math.floor(seed / 13) % #LAST + 1] .. " " .. ((rank - 1) % 97 + 1),
    alliance = ALLIANCES[math.floor(seed / 7) % #ALLIANCES + 1],
    power = math.floor(9.8e7 / (1 + rank / 40)) + (Ranking.COUNT - rank),
    face = seed % 6,
  }
end

function Ranking.Start()
  Hud.AddEntry("rank_title", "Trophy", function() UIController.Open("Ranking") end)
end

return Ranking
