-- The Lantern Festival. While the server holds one, a pennant flies at its fort on the map, fireworks go up there one
-- after the other and make it flap, and a plate before the fort counts down to the end on the server's clock.
local Language = require("UI.Language")
local Scenes = require("Scenes")
local WorldMap = require("Features.WorldMap")

local Festival = {
  --- The server's Festival on the map that stands; nil while there is none, and once it is over.
  held = nil,
}

-- The village's festival is made for a street; at a fort its pennant stands larger, and its fireworks far larger still,
-- to be seen from the height of the map's camera.
local PENNANT_SCALE = 4
local FIREWORK_SCALE = 8
local FIREWORK_PLACE = Engine.Vector3(-6, 0, 4)
local SECONDS_BETWEEN = 2
-- Before the fort's southern wall, which is nearer the camera.
local PLATE_PLACE = Engine.Vector3(0, 16, -40)
local PLATE_COLOR = Engine.Color.Parse("#ffd979")

local festival, timelines, plate

-- The firework's timeline finds this clip by its global name.
FestivalGust = {}

local function Blow(clip, wind)
  clip.goControl:GetComponent(Engine.Animator):CrossFade(wind, 0.3)
end

function FestivalGust:OnBehaviourPlay(clip) Blow(clip, "Gale") end
function FestivalGust:OnBehaviourPause(clip) Blow(clip, "Breeze") end

local function Clock() return GameController.instance.gameTime end

--- Hours, minutes and seconds, rounded up.
local function Left(seconds)
  local whole = math.max(0, math.ceil(seconds))
  return ("%d:%02d:%02d"):format(math.floor(whole / 3600), math.floor(whole / 60) % 60, whole % 60)
end

local function TakeDown()
  if Engine.Object.IsAlive(festival) then Engine.Object.Destroy(festival) end
  festival, timelines, Festival.held = nil, nil, nil
end

local Launch

--- Once a rocket has burst, the next goes up a little later; once the festival is over, it is taken down.
local function AfterFirework()
  if not festival then return end
  if not Festival.held then return TakeDown() end
  -- It belongs to the festival, and goes with it.
  local pause = Timer()
  pause.target = festival
  pause.utctime = Clock().fUTCTime + SECONDS_BETWEEN
  pause.luaCall = Launch
  Clock():AddTimer(pause)
end

function Launch()
  if Festival.held then timelines:PlayAndEndCall("Firework", AfterFirework) end
end

--- The rocket in the air, if any, still bursts.
local function End()
  Festival.held = nil
  Engine.Object.Destroy(plate)
  if not timelines:GetDirector("Firework"):IsPlaying() then TakeDown() end
end

--- The plate's own timer, which goes with it.
local function CountDown(endTime)
  local name = plate.transform:Find("Name"):GetComponent(Engine.Text)
  name.color = PLATE_COLOR
  local countdown, shown = Clock():GetTimer(plate), nil
  countdown.utctime = endTime
  countdown.luaCall = End
  countdown.luaInterval = function()
    local left = Left(countdown.lefttime)
    if left ~= shown then name.text = Language.Text("festival_left", left) end
    shown = left
  end
end

local function Hold(world)
  local held = world.festival
  local fort = held and WorldMap.forts[held.fortRid]
  if not fort or held.endTime <= Clock().fUTCTime then return end
  Festival.held = held
  festival = Game.ResourceController.LoadObject("village/Festival")
  festival.transform:SetParent(fort.object.transform, false)
  festival.transform.localScale = Engine.Vector3(PENNANT_SCALE, PENNANT_SCALE, PENNANT_SCALE)
  local scale, firework = FIREWORK_SCALE / PENNANT_SCALE, festival.transform:Find("Firework")
  firework.localScale = Engine.Vector3(scale, scale, scale)
  -- From behind the keep, so that each burst stands over it.
  firework.localPosition = FIREWORK_PLACE
  timelines = festival:GetComponent(TimelineBehaviour)

  local anchor = Engine.SceneObject("FestivalPlate").transform
  anchor:SetParent(fort.object.transform, false)
  anchor.localPosition = PLATE_PLACE
  plate = WorldMap.Label("", anchor)
  CountDown(held.endTime)
  Launch()
end

-- While the next scene loads, this one still stands for a few frames; the festival falls silent at once, and cannot
-- end meanwhile.
local function Leave()
  if Engine.Object.IsAlive(timelines) then timelines:StopAll() end
  if Engine.Object.IsAlive(plate) then Clock():RemoveTimer(plate) end
  festival, timelines, plate, Festival.held = nil, nil, nil, nil
end

function Festival.Start()
  table.insert(WorldMap.onShown, Hold)
  table.insert(Scenes.onLeaving, function(scene) if scene == Scenes.MAP then Leave() end end)
end

return Festival
