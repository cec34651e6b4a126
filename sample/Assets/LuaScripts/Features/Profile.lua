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

--- Whose the things are that the device keeps for the player, such as the mails: "" for a guest, both before and after
--- the server's first log-in has named it, so that a guest who started offline finds them again online.
function Profile.Owner()
  local account = Profile.data.account
  if not account or account:match("^guest%-") then return "" end
  return account
end

-- A phone may end a paused application without another word.
Profile.OnPause = Profile.Save
Profile.OnApplicationQuit = Profile.Save

return Profile
