-- The battle editor's side of the scripts: it shows the report that the editor hands over, round by round, in the
-- battle's own scene object, and takes that object away at the end, which brings the picker back.
HeroBattleEditorControler = HeroBattleEditorControler or {}
local Editor = HeroBattleEditorControler

local SIDES = { [1] = "我方", [2] = "敌方" }
local ROUND_SECONDS = 0.2

local function Describe(heroes, id)
  local hero = heroes[id]
  return hero and ("%s%d号(%d)"):format(SIDES[hero.team] or "?", hero.pos, hero.type) or tostring(id)
end

local function Show(view, lines)
  view:Find("Window/Log"):GetComponent(Engine.Text).text = table.concat(lines, "\n", math.max(1, #lines - 17))
end

--- `report` is the text, `data` its table.
function Editor.StartBattle(report, data)
  local editor = HeroBattleEditorController.Instance
  local battle = Engine.SceneObject(editor.currentSceneName)
  battle:AddComponent(CheckBattle)
  -- A player of battle reports, where the game has one, shows it; otherwise the log below does.
  if HeroBattlePlayer and HeroBattlePlayer.PlayReport then
    return HeroBattlePlayer.PlayReport(data, function() Engine.Object.Destroy(battle) end)
  end
  local view = Engine.SceneObject.Find("BattleEditorCanvas").transform:Find("BattleView")
  view.object:SetActive(true)
  CoController.Spawn(function()
    local heroes, lines = {}, {}
    for _, hero in ipairs(type(data) == "table" and data.heroes or {}) do heroes[hero.id] = hero end
    lines[1] = ("%s：%d 位英雄出战"):format(editor.currentSceneName, #(data and data.heroes or {}))
    Show(view, lines)
    for index, round in ipairs(type(data) == "table" and data.rounds or {}) do
      CoController.WaitSeconds(ROUND_SECONDS)
      lines[#lines + 1] = ("%d. %s 攻击 %s，伤害 %d，剩余生命 %d"):format(index, Describe(heroes, round.caster),
        Describe(heroes, round.target), round.damage, round.hp)
      Show(view, lines)
    end
    local winner = type(data) == "table" and data.winner or 0
    lines[#lines + 1] = winner == 0 and "平局" or (SIDES[winner] .. "获胜")
    Show(view, lines)
    CoController.WaitSeconds(1.5)
    view.object:SetActive(false)
    Engine.Object.Destroy(battle)
  end)
end

return Editor
