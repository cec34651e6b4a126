-- The game's web server.
local CoController = require("CoController")

local Web = {
  --- Empty for a build that plays offline.
  address = Utils.GetTomlValueWithStringType("ServerAddress") or "",
}

--- Waits for the JSON answer to a GET of `path`, and returns it as a table of texts; nil when there is none.
function Web.GetJson(path)
  if Web.address == "" then return nil end
  local request, answer = GameController.instance.httpCreator:NewJsonCallRequest(), {}
  request.url = Web.address .. path
  request.timeout = 10
  request:Call(answer)
  CoController.WaitUntil(function() return answer.success ~= nil end)
  return answer.success and answer.result or nil
end

--- The same for an answer that has tables inside tables: nil when there is none, or when it is no JSON.
function Web.GetData(path)
  if Web.address == "" then return nil end
  local request, answer = GameController.instance.httpCreator:NewHttpCallRequest(), {}
  request.url = Web.address .. path
  request.timeout = 10
  request:Call(answer)
  CoController.WaitUntil(function() return answer.success ~= nil end)
  return answer.success and require("cjson.safe").decode(answer.result) or nil
end

return Web
