-- A battle that the server has fought, shown in an arena that stands in for the village meanwhile. The HUD's entry
-- "Battle" starts one; when it has been shown, the reward flies to the coins and the village comes back.
local Hud = require("Features.Hud")
local ReportPlayer = require("HeroBattle.ReportPlayer")
local Scenes = require("Scenes")
local UIController = require("UIController")
local Village = require("Features.Village")
local Web = require("Network.Web")

local Battle = {
  DaemonBundles = { "character/look", "character/effects", "icon/billboardbuttons", "icon/digits" },
  --- The player of the report that is shown, if any.
  player = nil,
  --- The ids of the reports whose reward the player has taken: showing a report again pays nothing.
  paid = {},
}

--- Seconds that the result stays before the village comes back.
local RESULT_SECONDS = 3.5

local function Show(report)
  local arena = Game.ResourceController.LoadObject("battle/Arena")
  local labels = Game.ResourceController.LoadObject("ui/battlestatus/BattleLabels")
  labels.transform:SetParent(GameController.instance.transform:Find("UIBillboard"), false)
  local player = ReportPlayer.New(report, labels)
  Battle.player = player
  local panel = UIController.Open("UIPveBattle", player)
  player:Play(function(index) if panel.isOpen then panel:ShowAction(index) end end)
  -- A player who leaves for another scene meanwhile takes the arena along, and forgoes the result.
  if player:Stands() then
    if panel.isOpen then
      panel:ShowResult(report.winner == 1, report.reward, Battle.paid[report.id] ~= nil)
      Battle.paid[report.id] = true
    end
    HeroBattleManager.Instance.BattleTimeSpeed = 1
    CoController.WaitSeconds(RESULT_SECONDS)
  end
  player:Dispose()
  Battle.player = nil
  UIController.Close("UIPveBattle")
  if Engine.Object.IsAlive(arena) then Engine.Object.Destroy(arena) end
  Engine.Object.Destroy(labels)
end

--- Asks the server for a report and shows it; does nothing while one shows, or without a server.
function Battle.Play()
  if Battle.player or Battle.asking then return end
  Battle.asking = true
  local report = Web.GetData("/battle/report")
  Battle.asking = false
  if not report then return Utils.LogWarning("There is no battle report without the server.") end
  -- The village goes with the scene that it stood in once the map is entered.
  local village = Village.root
  if Engine.Object.IsAlive(village) then village:SetActive(false) end
  -- The arena brings its own sun. The scene's, such as the map's day and night, would light it twice over and wash its
  -- colours out, so it rests while the report shows.
  local sky = Scenes.current and Scenes.Find("Sky")
  local skyWasLit = sky and sky.activeSelf
  if skyWasLit then sky:SetActive(false) end
  local scene = Scenes.current
  Hud.SetVisible(false)
  local ok, problem = xpcall(Show, debug.traceback, report)
  if not ok then Utils.LogError(problem) end
  if Engine.Object.IsAlive(village) then village:SetActive(true) end
  if skyWasLit and Engine.Object.IsAlive(sky) then sky:SetActive(true) end
  Hud.SetVisible(Scenes.current == scene)
end

function Battle.Start()
  Hud.AddEntry("battle_title", "Swords", Battle.Play)
end

return Battle
