-- Asks who is playing, unless the player has said not to. Without a window there is nobody to ask the first time.
local Profile = require("Features.Profile")
local UIController = require("UIController")

local Title = {}

function Title.Start()
  local automatic = Profile.data.autoLogin
  if automatic == nil then automatic = not Engine.Input.hasPlayer end
  if not automatic then UIController.Open("Login"):WaitUntilClosed() end
end

function Title.SwitchAccount()
  Profile.data.autoLogin = false
  Profile.Save()
  GameController.instance:LoadNewGame()
end

return Title
