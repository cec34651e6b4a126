-- The player's choices of sound, kept in the profile.
local Hud = require("Features.Hud")
local Profile = require("Features.Profile")
local UIController = require("UIController")

local Settings = {}

local DEFAULTS = { musicVolume = 0.3, soundsOn = true }

function Settings.Get(key)
  if Profile.data[key] == nil then return DEFAULTS[key] end
  return Profile.data[key]
end

local function Apply()
  GameController.instance:SetMusicPlayerVolume(Settings.Get("musicVolume"))
  GameController.instance:MuteSounds(not Settings.Get("soundsOn"))
end

--- Takes effect at once; the caller saves the profile when it is done.
function Settings.Set(key, value)
  Profile.data[key] = value
  Apply()
end

function Settings.Start()
  Apply()
  Hud.AddEntry("settings_title", "Gear", function() UIController.Open("Settings") end)
end

return Settings
