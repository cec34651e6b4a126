-- The world map, where the game goes once the player has logged in: 13 by 13 blocks of land whose trees come and go
-- with the view, the forts of the alliances with their lands and names, the marches between them, and the hours of the
-- day. Drag to look around, pinch to look closer, and tap a fort to see what it is and what can be done there. Only the
-- forts in view show their names. The forts, their borders and the marches show together, once the borders have been
-- worked out; and the camera comes back to where the player left it.
local CoController = require("CoController")
local Connection = require("Network.Connection")
local DayNight = require("DayNight")
local Hud = require("Features.Hud")
local Language = require("UI.Language")
local Login = require("Features.Login")
local Messages = require("Network.Messages")
local Scenes = require("Scenes")

local WorldMap = {
  DaemonBundles = { "worldmap" },
  --- The server's last WorldReply; nil offline.
  world = nil,
  --- By their rid: { fort = the server's Fort, object = its scene object, label = its name's billboard }.
  forts = {},
  --- Functions to call with the fort's record when a fort is tapped. They may wait.
  onFortTapped = {},
  --- Functions to call with the WorldReply once its forts stand. They may wait.
  onShown = {},
  --- The names of the forts in view, in order, as one text.
  inView = "",
}

-- The marches stand a little above the land, so that borders and shadows never cover them.
local MARCH_HEIGHT = 1.5
local MARCH_SPEED = 0.6
-- Tiles around a fort's middle whose trees give way to its walls.
local CLEARING = 2
local TILE = 10
-- 13 blocks of 80 tiles.
local ROWS = 1040

local cycle, labels, view
-- Whether the forts of the map that stands have been shown; the rig's place when the player left the map.
local ready, leftAt

local function Color(hex, alpha)
  local r, g, b = hex:match("#(%x%x)(%x%x)(%x%x)")
  return Engine.Color(tonumber(r, 16) / 255, tonumber(g, 16) / 255, tonumber(b, 16) / 255, alpha or 1)
end

local function AllianceColors(world)
  local colors = {}
  for _, alliance in ipairs(world.alliances) do colors[alliance.id] = alliance.color end
  return colors
end

local function Paint(object, color)
  for _, renderer in ipairs(object:GetComponentsInChildren(Engine.Renderer)) do renderer.material.color = color end
end

--- A name plate that stands over `anchor`, a transform of the map that stands.
function WorldMap.Label(text, anchor)
  local label = Game.ResourceController.LoadObject("worldmap/Label")
  label.transform:SetParent(labels, false)
  label.transform.localScale = Engine.Vector3(20, 20, 20)
  label.transform:Find("Name"):GetComponent(Engine.Text).text = text
  local billboard = label:GetComponent(Billboard)
  billboard.target = anchor
  billboard.camera = Scenes.Find("MapCamera"):GetComponent(Engine.Camera)
  GameController.instance.billboardController:Add(billboard)
  return label
end

local function PlaceFort(fort, color)
  local object = Game.ResourceController.LoadObject("worldmap/Fort")
  -- Hidden until every border is known, since each would otherwise appear a frame after the other.
  object:SetActive(false)
  object.name = "Fort " .. fort.rid
  object.transform.position = Engine.Vector3(fort.x, 0, fort.z)
  Paint(object.transform:Find("Banner").object, color)
  local border = object.transform:Find("Border")
  border:GetComponent(FortArea).RID = fort.rid
  Paint(border.object, Color(fort.color, 0.9))
  for dx = -CLEARING, CLEARING do
    for dz = -CLEARING, CLEARING do
      WorldBootstrap.Instance:SetOccupiedMapObj(fort.x + dx * TILE, fort.z + dz * TILE, true)
    end
  end
  local label = WorldMap.Label(fort.name, object.transform:Find("LabelPoint"))
  label:SetActive(false)
  return { fort = fort, object = object, label = label }
end

--- A fort's name shows while its tile is in the range of tiles that the camera sees.
local function ShowInView(minX, minY, maxX, maxY)
  view = { minX, minY, maxX, maxY }
  local names = {}
  for _, shown in pairs(WorldMap.forts) do
    local column, row = math.floor(shown.fort.x / TILE), ROWS - 1 - math.floor(shown.fort.z / TILE)
    local seen = ready and column >= minX and column <= maxX and row >= minY and row <= maxY
    shown.label:SetActive(seen)
    if seen then table.insert(names, shown.fort.name) end
  end
  table.sort(names)
  local inView = table.concat(names, ", ")
  if inView ~= WorldMap.inView and inView ~= "" then print("In view: " .. inView) end
  WorldMap.inView = inView
end

--- Shows a WorldReply on the map that stands, and waits until it shows.
function WorldMap.Show(world)
  WorldMap.world, ready = world, false
  local colors = AllianceColors(world)
  local territories = {}
  for _, fort in ipairs(world.forts) do
    fort.color = colors[fort.alliance] or "#ffffff"
    WorldMap.forts[fort.rid] = PlaceFort(fort, Color(fort.color))
    table.insert(territories, { RID = fort.rid, LID = fort.alliance, Index = fort.index, x = fort.x, y = 0, z = fort.z })
  end
  local forts, manager = WorldMap.forts, FortManager.Instance
  manager:UpdateFort(territories)
  CoController.WaitUntil(function() return WorldMap.forts ~= forts or not manager.isUpdating end)
  -- The player may have left the map meanwhile, which took the forts along.
  if WorldMap.forts ~= forts then return end
  for _, shown in pairs(forts) do shown.object:SetActive(true) end

  local lines = Game.Map.LineManager.Instance
  for _, march in ipairs(world.marches) do
    local from, to = WorldMap.forts[march.fromRid], WorldMap.forts[march.toRid]
    if from and to then
      local lift = Engine.Vector3(0, MARCH_HEIGHT, 0)
      lines:DrawLine(from.object.transform.position + lift, to.object.transform.position + lift,
        Color(colors[march.alliance] or "#ffffff", 0.9), MARCH_SPEED)
    end
  end
  ready = true
  if view then ShowInView(unpack(view)) end
  for _, listener in ipairs(WorldMap.onShown) do CoController.Spawn(listener, world) end
end

local function FortAt(point)
  local camera = Scenes.Find("MapCamera"):GetComponent(Engine.Camera)
  local touched = GameController.instance.touchableController:Raycast(camera:ScreenPointToRay(point))
  if not touched then return nil end
  for _, shown in pairs(WorldMap.forts) do
    if shown.object == touched.object then return shown.fort end
  end
end

--- Asks the server for the forts; without an answer the map says why it stays empty, until a log-in fills it.
local function Fill()
  local world = Connection.Request(Messages.WorldRequest, {}, Messages.WorldReply)
  -- The reply may come after the player has moved on, or after another log-in has filled the map.
  if Scenes.current ~= Scenes.MAP or next(WorldMap.forts) then return end
  if world then
    Hud.SetNotice(nil)
    WorldMap.Show(world)
  else
    Hud.SetNotice(Language.Text(Login.state == "refused" and "map_refused" or "map_offline"))
  end
end

local function Enter()
  if leftAt then
    local camera = Game.GameCamera.CameraController.Instance
    camera.transform.localPosition = leftAt
    camera:ResetPosition(leftAt)
  end
  cycle = Scenes.Find("Sky"):GetComponent(LightingInterpolation)
  labels = Engine.SceneObject("FortLabels").transform
  labels:SetParent(GameController.instance.transform:Find("UIBillboard"), false)
  labels.object.layer = 5
  Scenes.Find("MapCamera"):GetComponent(CameraTileRange):Init({
    GetTileSize = function() return TILE end,
    GetWorldLength = function() return ROWS end,
    OnViewChange = ShowInView,
  })
  Game.GameCamera.CameraController.Instance:InitLuaCallbacks({
    OnClickScreen = function(_, point)
      local fort = FortAt(point)
      if fort then
        for _, listener in ipairs(WorldMap.onFortTapped) do CoController.Spawn(listener, fort) end
      end
    end,
  })
  Fill()
end

-- Labels stand on the root's canvas, which outlives the scene.
local function Leave()
  leftAt = Game.GameCamera.CameraController.Instance.transform.localPosition
  ready = false
  if labels and Engine.Object.IsAlive(labels) then Engine.Object.Destroy(labels.object) end
  labels, cycle, view, WorldMap.forts, WorldMap.inView = nil, nil, nil, {}, ""
  Hud.SetNotice(nil)
end

function WorldMap.Start()
  table.insert(Scenes.onEntered, function(scene) if scene == Scenes.MAP then Enter() end end)
  table.insert(Scenes.onLeaving, function(scene) if scene == Scenes.MAP then Leave() end end)
  table.insert(Login.onLoggedIn, function() if Scenes.current == Scenes.MAP and not next(WorldMap.forts) then Fill() end end)
  CoController.Spawn(Scenes.ReturnToMap)
end

function WorldMap.Update()
  if cycle and Engine.Object.IsAlive(cycle) then DayNight.Show(cycle, Engine.Time.time) end
end

return WorldMap
