-- Changes the main scene. The scene "Arena" is the file Bundles/levels/arena/Arena.json.
--
--   if Scenes.Enter("Arena") then
--     local camera = Scenes.Find("Camera")
--     ...
--     Scenes.ReturnToMap()
--   end
--
-- Everything in the old scene is destroyed, with whatever was instantiated there without a parent. Panels stay.
local CoController = require("CoController")

local Scenes = {
  MAP = "World",
  --- The name of the main scene; nil before the first, and during a change.
  current = nil,
  --- Functions to call with a scene's name while it still stands, and once it has loaded. They must not wait.
  onLeaving = {},
  onEntered = {},
}

-- The loader is silent about a scene that it cannot load, and needs only a few frames for one that it can.
local FRAMES_OF_PATIENCE = 30

local changing = false

local function Loader()
  local root = GameController.instance.object
  return root:GetComponent(Game.Scene.SceneLoader) or root:AddComponent(Game.Scene.SceneLoader)
end

local function Notify(listeners, name)
  for _, listener in ipairs(listeners) do CoController.Spawn(listener, name) end
end

local function Load(name)
  local loaded, lastFrame = false, Engine.Time.frameCount + FRAMES_OF_PATIENCE
  Loader().luaTable = {
    LoadingSceneName = function() return name end,
    GetCurrentSceneName = function() return Scenes.current end,
    OnLoaded = function() loaded = true end,
  }
  Loader():PrepareLoading()
  CoController.WaitUntil(function() return loaded or Engine.Time.frameCount > lastFrame end)
  return loaded
end

--- Waits until the scene stands, with input locked meanwhile. Returns false if it cannot be loaded; the former scene
--- is then entered anew.
function Scenes.Enter(name)
  CoController.WaitUntil(function() return not changing end)
  local game, former = GameController.instance, Scenes.current
  changing, Scenes.current = true, nil
  game:LockInput()
  if former then Notify(Scenes.onLeaving, former) end

  local loaded = Load(name)
  Scenes.current = loaded and name or former and Load(former) and former or nil
  changing = false
  game:UnlockInput()
  if Scenes.current then Notify(Scenes.onEntered, Scenes.current) end
  Game.ResourceController.CollectUnloadAsset()
  return loaded
end

function Scenes.ReturnToMap() return Scenes.Enter(Scenes.MAP) end

--- The first object of that name in the main scene, active or not.
function Scenes.Find(objectName)
  return Loader():FindObjectInScene(Loader():GetActiveSceneName(), objectName)
end

return Scenes
