-- Opens and closes panels. The panel "Mail" is the template Bundles/ui/mail/Mail.json and the module Panels/Mail.lua,
-- which returns a class made with UI.Panel.
local CoController = require("CoController")
local Language = require("UI.Language")

-- A global, since the framework finds the table of each open panel at UIController.UIList.<name>.
UIController = {
  UIList = {},
  --- Called when Escape, or a phone's Back key, finds no open panel that takes it; it may wait.
  onBackUnused = nil,
}

-- The names of the open panels, in the order in which they opened or were shown again: the last is on top.
local order = {}

local function Forget(name)
  for index = #order, 1, -1 do
    if order[index] == name then table.remove(order, index) end
  end
end

--- The open panel of that name, or nil.
function UIController.Get(name) return UIController.UIList[name] end

local function RunUpdates(panel)
  while panel.isOpen do
    panel:Update()
    coroutine.yield()
  end
end

local function Load(name)
  Language.Current()
  local panel = require("Panels." .. name):New(name)
  UIController.UIList[name] = panel
  local game = GameController.instance
  local loaded, view = pcall(game.LoadUI, game, name)
  if not loaded then
    UIController.UIList[name] = nil
    error(view, 0)
  end
  panel.view, panel.isOpen = view, true
  Language.Translate(view.object)
  return panel
end

-- The key is heard from the first panel on, which is before any feature has started: the log-in window closes by it too.
local watchingBack = false

-- Whether a text field has the keys.
local function Typing()
  local selected = Engine.EventSystem.currentSelectedObject
  local field = selected and selected:GetComponent(Engine.InputField)
  return field ~= nil and field.isFocused
end

local function WatchBack()
  -- The field hears the key in the same frame and ends its editing, before or after this: so it is asked in the frame
  -- before whether the player was typing, in which case the key has done its work.
  local typing = false
  while true do
    if Engine.Input.GetKeyDown(Engine.KeyCode.Escape) and not typing and not UIController.Back() and
        UIController.onBackUnused then
      CoController.Spawn(UIController.onBackUnused)
    end
    typing = Typing()
    coroutine.yield()
  end
end

--- Loads the panel and calls its OnOpen with the further arguments. One that is open already is only shown.
function UIController.Open(name, ...)
  if not watchingBack then
    watchingBack = true
    CoController.Spawn(WatchBack)
  end
  local panel = UIController.Get(name)
  Forget(name)
  table.insert(order, name)
  if panel then
    panel.view:Show()
    return panel
  end
  panel = Load(name)
  panel:Appear()
  CoController.Spawn(panel.OnOpen, panel, ...)
  if panel.Update then CoController.Spawn(RunUpdates, panel) end
  return panel
end

--- Opens the panel without arguments, as the framework's own scenes ask for it.
function UIController.ShowUI(name) return UIController.Open(name) end

--- What Escape, a phone's Back key, does: the panel on top that takes Back, from the top down, does what it does with
--- it. Answers whether one did.
function UIController.Back()
  for index = #order, 1, -1 do
    local panel = UIController.Get(order[index])
    if panel and panel:Back() then return true end
  end
  return false
end

--- Does nothing unless the panel is open.
function UIController.Close(name)
  Forget(name)
  local panel = UIController.Get(name)
  if not panel then return end
  panel:Dispose()
  GameController.instance:UnloadUI(name)
end

return UIController
