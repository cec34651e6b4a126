-- The battle editor's side of the scripts: it shows the report that the editor hands over, round by round, in the
-- battle's own scene object, and takes that object away at the end, which brings the picker back. The log keeps every
-- battle since the editor started, and the bar's status keeps the last end until the next battle begins.
HeroBattleEditorControler = HeroBattleEditorControler or {}
local Editor = HeroBattleEditorControler

local SIDES = { [1] = "我方", [2] = "敌方" }
local ROUND_SECONDS = 0.2

Editor.lines = Editor.lines or {}
Editor.battles = Editor.battles or 0

local function Describe(heroes, id)
  local hero = heroes[id]
  return hero and ("%s%d号(%d)"):format(SIDES[hero.team] or "?", hero.pos, hero.type) or tostring(id)
end

local function Status(text)
  local status = Engine.SceneObject.Find("BattleStatus")
  if status then status:GetComponent(Engine.Text).text = text end
end

local function Say(view, line)
  Editor.lines[#Editor.lines + 1] = line
  local scroll = view:Find("Window/LogScroll")
  local lines = scroll:Find("View/Lines").object:GetComponent(Engine.RectTransform)
  local fits = lines.rect.height <= scroll:Find("View").object:GetComponent(Engine.RectTransform).rect.height
  -- The log follows its newest line, unless the reader has scrolled it back from where it was last brought: it stays
  -- there until the reader comes down to the end again.
  local rect = scroll:GetComponent(Engine.ScrollRect)
  local following = fits or not Editor.followedAt or math.abs(lines.anchoredPosition.y - Editor.followedAt) < 1
    or rect.verticalNormalizedPosition <= 0.001
  scroll:Find("View/Lines/Log"):GetComponent(Engine.Text).text = table.concat(Editor.lines, "\n")
  if not following then return end
  -- Laid out now, so that the newest line is the one scrolled to.
  Engine.Canvas.ForceUpdateCanvases()
  rect.verticalNormalizedPosition = 0
  Editor.followedAt = lines.anchoredPosition.y
end

local function OpenView()
  local view = Engine.SceneObject.Find("BattleEditorCanvas").transform:Find("BattleView")
  if Editor.view ~= view then
    Editor.view = view
    view:Find("Window/CloseButton"):GetComponent(Engine.Button).onClick:AddListener(function()
      view.object:SetActive(false)
    end, view.object)
  end
  view.object:SetActive(true)
  return view
end

--- `report` is the text, `data` its table.
function Editor.StartBattle(report, data)
  local editor = HeroBattleEditorController.Instance
  local battle = Engine.SceneObject(editor.currentSceneName)
  battle:AddComponent(CheckBattle)
  Editor.battles = Editor.battles + 1
  local number = Editor.battles
  Status(("第 %d 场战斗中……"):format(number))
  -- A player of battle reports, where the game has one, shows it; otherwise the log below does.
  if HeroBattlePlayer and HeroBattlePlayer.PlayReport then
    return HeroBattlePlayer.PlayReport(data, function() Engine.Object.Destroy(battle) end)
  end
  local view = OpenView()
  CoController.Spawn(function()
    local heroes = {}
    local table_data = type(data) == "table" and data or {}
    for _, hero in ipairs(table_data.heroes or {}) do heroes[hero.id] = hero end
    Say(view, ("—— 第 %d 场 · %s：%d 位英雄出战 ——"):format(number, editor.currentSceneName, #(table_data.heroes or {})))
    for index, round in ipairs(table_data.rounds or {}) do
      CoController.WaitSeconds(ROUND_SECONDS)
      Say(view, ("%d. %s 攻击 %s，伤害 %d，剩余生命 %d"):format(index, Describe(heroes, round.caster),
        Describe(heroes, round.target), round.damage, round.hp))
    end
    local winner = table_data.winner or 0
    local result = winner == 0 and "平局" or (SIDES[winner] .. "获胜")
    Say(view, result)
    Status(("第 %d 场：%s"):format(number, result))
    Engine.Object.Destroy(battle)
  end)
end

return Editor
