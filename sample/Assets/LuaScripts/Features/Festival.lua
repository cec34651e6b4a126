-- A pennant in the village, and now and then a firework whose bang makes it flap.
local Village = require("Features.Village")

local Festival = {}

local FIRST_FIREWORK = 2
local SECONDS_BETWEEN = 12

local timelines
local nextFirework

-- The firework's timeline finds this clip by its global name.
FestivalGust = {}

local function Blow(clip, wind)
  clip.goControl:GetComponent(Engine.Animator):CrossFade(wind, 0.3)
end

function FestivalGust:OnBehaviourPlay(clip) Blow(clip, "Gale") end
function FestivalGust:OnBehaviourPause(clip) Blow(clip, "Breeze") end

function Festival.Start()
  local festival = Game.ResourceController.LoadObject("village/Festival")
  festival.transform:SetParent(Village.root.transform, false)
  timelines = festival:GetComponent(TimelineBehaviour)
  nextFirework = Engine.Time.time + FIRST_FIREWORK
end

function Festival.Update()
  if not Engine.Object.IsAlive(timelines) or Engine.Time.time < nextFirework then return end
  nextFirework = Engine.Time.time + SECONDS_BETWEEN
  timelines:Play("Firework")
end

return Festival
