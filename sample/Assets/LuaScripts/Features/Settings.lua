-- The player's choices of sound and of the screen's edges, kept in the profile.
local Hud = require("Features.Hud")
local Profile = require("Features.Profile")
local UIController = require("UIController")

local Settings = {}

-- Without a choice of its own, the game keeps to the notch that it knows the phone by.
local DEFAULTS = { musicVolume = 0.3, soundsOn = true }
--- The colour of the strips that the panels leave free above and below themselves, as a phone's own edge would be.
local STRIP_COLOUR = "#06080f"

function Settings.Get(key)
  if Profile.data[key] == nil then return DEFAULTS[key] end
  return Profile.data[key]
end

--- Cameras that clear the strips outside the interface's camera, which otherwise show the world as it stands, undimmed
--- beside a dimmed window. They are the root's, so they last from one scene to the next and through a restart.
local function ShowStrips()
  local game = GameController.instance
  local area = game.UICamera.rect
  local root = game.UIRoot.parent
  local places = { Engine.Rect(0, 0, 1, area.y), Engine.Rect(0, area.y + area.height, 1, 1 - area.y - area.height) }
  for index, place in ipairs(places) do
    local holder = root:Find("NotchStrip" .. index)
    if not holder then
      local object = Engine.SceneObject("NotchStrip" .. index)
      object.transform:SetParent(root, false)
      local camera = object:AddComponent(Engine.Camera)
      camera.cullingMask, camera.clearFlags = 0, Engine.CameraClearFlags.SolidColor
      camera.backgroundColor, camera.depth = Engine.Color.Parse(STRIP_COLOUR), game.UICamera.depth - 1
      holder = object.transform
    end
    holder:GetComponent(Engine.Camera).rect = place
    holder.object:SetActive(place.height > 0)
  end
end

local function Apply()
  GameController.instance:SetMusicPlayerVolume(Settings.Get("musicVolume"))
  GameController.instance:MuteSounds(not Settings.Get("soundsOn"))
  local notch = Settings.Get("keepClearOfNotch")
  if notch ~= nil and notch ~= (ScreenFitter.NotchType ~= ENotchType.NONE) then
    ScreenFitter.SetNotchTypeByIndex((notch and ENotchType.IPX or ENotchType.NONE).value)
  end
  ShowStrips()
end

--- Takes effect at once; the caller saves the profile when it is done.
function Settings.Set(key, value)
  Profile.data[key] = value
  Apply()
end

--- Whether the panels keep clear of a notch at the top and of the bar at the foot of the screen.
function Settings.KeepsClearOfNotch() return ScreenFitter.NotchType ~= ENotchType.NONE end

function Settings.Start()
  Apply()
  Hud.AddEntry("settings_title", "Gear", function() UIController.Open("Settings") end)
end

return Settings
