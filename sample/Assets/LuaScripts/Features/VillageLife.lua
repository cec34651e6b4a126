-- The village answers to touch, and has a tune for the day and one for the night. Knock on a house and it hops; drag to
-- look around, and pinch or turn the wheel to look closer.
local DayNight = require("DayNight")
local Village = require("Features.Village")

local VillageLife = {}

local LOOP = -1
local FURTHEST_SIDEWAYS = 4
local NARROWEST_VIEW, WIDEST_VIEW = 25, 50

local game, camera, cycle, tune

local function Clamp(value, least, most) return math.max(least, math.min(value, most)) end

local function Knock(tap)
  local house = game.touchableController:Raycast(camera:ScreenPointToRay(tap.screenPosition))
  if not house then return end
  game:PlaySound("knock", 0)
  -- A hop that is under way lands first, so that the next begins on the ground.
  Engine.Tween.KillAll(house.transform, true)
  house.transform:DOJump(house.transform.position, 0.8, 1, 0.35)
end

local function LookAround(gesture)
  if game.inputLockCount > 0 then return end
  local eye = camera.transform.localPosition
  local unitsPerPixel = eye.magnitude * math.rad(camera.fieldOfView) / camera.pixelHeight
  eye.x = Clamp(eye.x - gesture.deltaPosition.x * unitsPerPixel, -FURTHEST_SIDEWAYS, FURTHEST_SIDEWAYS)
  camera.transform.localPosition = eye
  camera.fieldOfView = Clamp(camera.fieldOfView / gesture.deltaScale, NARROWEST_VIEW, WIDEST_VIEW)
end

function VillageLife.Start()
  game = GameController.instance
  camera = Village.root:GetComponentInChildren(Engine.Camera)
  cycle = Village.root:GetComponentInChildren(LightingInterpolation)
  camera:GetComponent(Engine.TapGesture).tapped:AddListener(Knock)
  camera:GetComponent(Engine.ScreenTransformGesture).transformed:AddListener(LookAround)
  game:SetMusicPlayerVolume(0.3)
end

function VillageLife.Update()
  if not Engine.Object.IsAlive(cycle) then return end
  local fitting = DayNight.IsNight(cycle, Engine.Time.time) and "Night" or "Day"
  if fitting == tune then return end
  tune = fitting
  game:FadeMusic(tune, cycle.TransitionTime, LOOP)
end

return VillageLife
