-- Every handler that the framework calls runs in a coroutine of its own, resumed once a frame, so it may wait with
-- the functions below and still read from top to bottom.
local CoController = {}

--- Called by the framework to make the coroutine of a handler. To start one yourself, use Spawn.
function CoController.Start(handler, ...)
  local count, arguments = select("#", ...), { ... }
  return coroutine.create(function()
    return handler(unpack(arguments, 1, count))
  end)
end

--- Runs `handler` up to its first wait, and from then on beside the caller.
function CoController.Spawn(handler, ...)
  local count, arguments = select("#", ...), { ... }
  GameController.instance:LuaCoCall(function()
    return handler(unpack(arguments, 1, count))
  end)
end

--- Waits until `condition` answers a true value, and returns that. Returns nil after `timeout` seconds, if given.
function CoController.WaitUntil(condition, timeout)
  local deadline = Engine.Time.unscaledTime + (timeout or math.huge)
  repeat
    local result = condition()
    if result then return result end
    coroutine.yield()
  until Engine.Time.unscaledTime > deadline
  return nil
end

function CoController.WaitFrames(count)
  local frame = Engine.Time.frameCount + count
  CoController.WaitUntil(function() return Engine.Time.frameCount >= frame end)
end

--- Waits in game time, which follows the time scale.
function CoController.WaitSeconds(seconds)
  local time = Engine.Time.time + seconds
  CoController.WaitUntil(function() return Engine.Time.time >= time end)
end

--- Waits for an operation that the framework fills in (a load, a download, a request), and returns it.
function CoController.Await(operation)
  CoController.WaitUntil(function() return operation.finished end)
  return operation
end

return CoController
