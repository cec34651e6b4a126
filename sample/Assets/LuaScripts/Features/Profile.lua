-- What the game remembers about the player on this device, in an enciphered save.
local Profile = {
  --- Other features keep their own keys here and call Save.
  data = nil,
}

local FILE = "profile.lua"

function Profile.Save()
  GameController.instance.playerSetting:WriteEncryptTable(Profile.data, FILE)
end

function Profile.Start()
  Profile.data = GameController.instance.playerSetting:ReadEncryptTable(FILE) or {}
  Profile.data.visits = (Profile.data.visits or 0) + 1
  Profile.Save()
  print(Utils.StringFormat1("Welcome, commander. This is visit {0}.", Profile.data.visits))
end

-- A phone may end a paused application without another word.
Profile.OnPause = Profile.Save
Profile.OnApplicationQuit = Profile.Save

return Profile
