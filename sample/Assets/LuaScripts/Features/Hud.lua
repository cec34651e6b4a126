-- The bar at the top of the screen and the menu at its foot, which leads everywhere else. A feature joins with a line:
--
--   Hud.AddEntry("mail_title", "Mail", function() UIController.Open("Mail") end)
local Language = require("UI.Language")
local Scenes = require("Scenes")
local UIController = require("UIController")

local Hud = {
  DaemonBundles = { "ui/material" },
  entries = {},
  --- Functions to call when an entry has come or changed.
  onChanged = {},
}

local function Changed()
  for _, listener in ipairs(Hud.onChanged) do listener() end
end

--- `title` is a text's id or a plain text, `icon` a sprite of the shared look, and `action` may wait. Works before the
--- panel is there too. Returns the entry.
function Hud.AddEntry(title, icon, action)
  local entry = { title = title, icon = icon, action = action, badge = 0 }
  table.insert(Hud.entries, entry)
  Changed()
  return entry
end

--- A number on the entry's corner; 0 for none.
function Hud.SetBadge(entry, count)
  entry.badge = count
  Changed()
end

--- A line under the top bar that says why the screen is as it is, such as a map without forts; nil for none.
function Hud.SetNotice(text)
  Hud.notice = text
  Changed()
end

--- It shows by itself on the map, and hides in every other scene.
function Hud.SetVisible(visible)
  local panel = UIController.Get("Hud")
  if panel then panel.view.visible = visible end
end

--- The rectangle of the icon of "gold", "food" or "wood", for rewards to fly to.
function Hud.CounterIcon(resource) return UIController.Get("Hud"):Counter(resource, "Img").transform end

--- Escape, a phone's Back key, closes the panel on top; on the map with none, it asks whether to quit.
local function AskToQuit()
  if Scenes.current ~= Scenes.MAP then return end
  local Ask = require("Panels.Ask")
  if Ask.Question(Language.Text("quit_title"), Language.Text("quit_text"), Language.Text("quit_yes"),
    Language.Text("quit_no")) then
    Engine.Application.Quit()
  end
end

function Hud.Start()
  UIController.Open("Hud")
  UIController.onBackUnused = AskToQuit
  table.insert(Scenes.onEntered, function(scene) Hud.SetVisible(scene == Scenes.MAP) end)
end

return Hud
