-- Connects to the game server, logs in, and does both again until it is in and whenever the connection is lost.
local CoController = require("CoController")
local Connection = require("Network.Connection")
local ContentUpdate = require("Features.ContentUpdate")
local Messages = require("Network.Messages")
local Profile = require("Features.Profile")
local Web = require("Network.Web")

local Login = {
  --- "offline", "connecting", "loggingIn", "online" or "refused".
  state = "offline",
  --- The server's last LoginReply.
  player = nil,
  --- Functions to call with the player after each log-in. They may wait.
  onLoggedIn = {},
}

local HEARTBEAT_SECONDS = 15
local RETRY_SECONDS = 2

local function Account()
  if not Profile.data.account then
    Profile.data.account = ("guest-%x"):format(os.time())
    Profile.Save()
  end
  return Profile.data.account
end

--- The game's clock keeps to the server's, on which the server's events begin and end.
local function FollowClock(serverTimeMs)
  if serverTimeMs > 0 then GameController.instance.gameTime.fServerTime = serverTimeMs / 1000 end
end

--- Returns the state that the attempt ends in.
local function Attempt()
  Login.state = "connecting"
  local gateway = Web.GetJson("/gateway")
  if not gateway or not Connection.Open(gateway.host, tonumber(gateway.port)) then return "offline" end

  Login.state = "loggingIn"
  local request = { account = Account(), contentVersion = ContentUpdate.version }
  Login.player = Connection.Request(Messages.LoginRequest, request, Messages.LoginReply)
  if not Login.player then return "offline" end
  FollowClock(Login.player.serverTimeMs)
  return Login.player.refusal == "" and "online" or "refused"
end

--- Waits for one attempt, and returns whether the player is in.
function Login.LogIn()
  Login.state = Attempt()
  if Login.state ~= "online" then
    Connection.Close()
    return false
  end
  print(("Logged in as %s."):format(Login.player.name))
  for _, listener in ipairs(Login.onLoggedIn) do CoController.Spawn(listener, Login.player) end
  return true
end

local function StayOnline()
  while Login.state ~= "refused" do
    CoController.WaitUntil(function() return not Connection.connected end, HEARTBEAT_SECONDS)
    local beat = Connection.Request(Messages.Heartbeat, {}, Messages.Heartbeat)
    if beat then
      FollowClock(beat.serverTimeMs)
    else
      Login.state = "offline"
      repeat CoController.WaitSeconds(RETRY_SECONDS) until Login.LogIn() or Login.state == "refused"
    end
  end
end

--- Without a server at the start, the sample plays offline meanwhile, and keeps trying as it does after a loss.
function Login.Start()
  if not Login.LogIn() then print("Playing offline.") end
  CoController.Spawn(StayOnline)
end

return Login
