-- The game as the framework sees it. It holds no rules itself, and hands each event on to the features.
--
-- A feature is a module that returns a table with any of:
--   DaemonBundles   names of bundles that must stay loaded
--   Start()         may wait; the next feature starts when it returns. Returning false ends the start-up, as an
--                   update does before it restarts the game.
--   FirstEnterGame()                      once per run of the application, after every feature has started
--   Update(), LateUpdate(), FixedUpdate()
--   OnPause(), OnResume(), OnApplicationQuit()
-- A feature hears events from the moment that its Start has returned.
local CoController = require("CoController")

local LogicMain = {
  DaemonBundles = { "luascripts", "luascripts64", "localization" },
  --- True once every feature has started.
  started = false,
}

local features = {}
local listeners = {
  Update = {}, LateUpdate = {}, FixedUpdate = {}, OnPause = {}, OnResume = {}, OnApplicationQuit = {},
}

--- A fault in one feature is logged and costs the others nothing.
local function Notify(handlers)
  for _, handler in ipairs(handlers) do
    local ok, problem = xpcall(handler, debug.traceback)
    if not ok then Utils.LogError(problem) end
  end
end

for event, handlers in pairs(listeners) do
  LogicMain[event] = function() Notify(handlers) end
end

function LogicMain.AddFeatures(moduleNames)
  for _, name in ipairs(moduleNames) do
    local feature = require(name)
    table.insert(features, feature)
    for _, bundle in ipairs(feature.DaemonBundles or {}) do
      table.insert(LogicMain.DaemonBundles, bundle)
    end
  end
end

function LogicMain.StartGame()
  for _, feature in ipairs(features) do
    if feature.Start and feature.Start() == false then return end
    for event, handlers in pairs(listeners) do
      handlers[#handlers + 1] = feature[event]
    end
  end
  LogicMain.started = true
  print("The game has started.")
end

function LogicMain.FirstEnterGame()
  CoController.WaitUntil(function() return LogicMain.started end)
  for _, feature in ipairs(features) do
    if feature.FirstEnterGame then CoController.Spawn(feature.FirstEnterGame) end
  end
end

return LogicMain
