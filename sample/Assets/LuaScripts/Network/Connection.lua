-- The one connection to the game server, in terms of the messages of Messages.lua.
local CoController = require("CoController")
local Protobuf = require("Network.Protobuf")

local Connection = {
  connected = false,
}

local TIMEOUT_SECONDS = 10

local agent
local listeners = {}
local awaited = {}

local function Sockets() return GameController.instance.SocketManager end

--- The network keeps real time, however fast the frames run.
local function WaitUntil(condition)
  local deadline = os.time() + TIMEOUT_SECONDS
  CoController.WaitUntil(function() return condition() or os.time() > deadline end)
end

local function Receive(buffer)
  local id = buffer:ReadUInt16()
  local request = awaited[id] and table.remove(awaited[id], 1)
  if request then
    request.reply = Protobuf.Decode(request.kind, buffer)
    return
  end
  for _, listener in ipairs(listeners[id] or {}) do
    CoController.Spawn(listener.handler, Protobuf.Decode(listener.kind, buffer))
  end
end

function Connection.Close()
  if agent then Sockets():Disconnect(agent) end
  agent, awaited, Connection.connected = nil, {}, false
end

--- Waits for the result, and returns whether the connection stands.
function Connection.Open(host, port)
  Connection.Close()
  agent = Sockets():CreateSocketAgent("tcp")
  Sockets():AddAgentListener(agent, Receive, Connection.Close)
  local result
  Sockets():Connect(agent, host, port, true, function(success) result = success end)
  WaitUntil(function() return result ~= nil or not agent end)
  Connection.connected = result == true and agent ~= nil
  if not Connection.connected then Connection.Close() end
  return Connection.connected
end

--- Without a connection the message is dropped.
function Connection.Send(kind, message)
  if not Connection.connected then return end
  local packet = NetBuffer()
  packet:SetBuffer(2)
  packet:WriteUInt16(kind.id)
  packet:Concat(Protobuf.Encode(kind, message or {}))
  Sockets():Send(agent, packet)
end

--- Sends a message and waits for the next one of `replyKind`. Returns nil when there is no connection, when it is
--- lost, and when the server stays silent, which closes it.
function Connection.Request(kind, message, replyKind)
  if not Connection.connected then return nil end
  local request, sentOn = { kind = replyKind }, agent
  awaited[replyKind.id] = awaited[replyKind.id] or {}
  table.insert(awaited[replyKind.id], request)
  Connection.Send(kind, message)
  WaitUntil(function() return request.reply or agent ~= sentOn end)
  if not request.reply and agent == sentOn then Connection.Close() end
  return request.reply
end

--- `handler` gets every message of that kind that no request waits for. It may wait.
function Connection.On(kind, handler)
  listeners[kind.id] = listeners[kind.id] or {}
  table.insert(listeners[kind.id], { kind = kind, handler = handler })
end

return Connection
