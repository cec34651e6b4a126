-- Runs the battle of the battle test scene: the scene hands over its battle controller and a description (the
-- heroes, the rounds and the winner), and each round the caster swings and the target's hit points are shown.
local Player = { actions = {}, heroes = {} }

local SIDES = { [1] = "我方", [2] = "敌方" }
local ROUND_SECONDS = 0.6

local function Status(text)
  local status = Engine.SceneObject.Find("BattleStatus")
  if status then status:GetComponent(Engine.Text).text = text end
end

local function ShowHp(id, hp)
  local label = Engine.SceneObject.Find("Label" .. id)
  if label then label.transform:Find("Text"):GetComponent(Engine.Text).text = ("%s%d号 %d"):format(SIDES[math.floor(id / 10)] or "", id % 10, hp) end
end

local function Name(id) return ("%s%d号"):format(SIDES[math.floor(id / 10)] or "?", id % 10) end

local function Animator(hero) return hero and hero.object:GetComponent(Engine.Animator) end

--- The game's battle bar stands at the top of its canvas, where this scene has its own bar: it is moved down below it.
local function KeepClearOfBar(panel)
  local editor = Engine.SceneObject.Find("BattleTestCanvas")
  local bar = editor and editor.transform:Find("Bar")
  if not (panel and panel.view and bar) then return end
  local pixels = bar.object:GetComponent(Engine.RectTransform).rect.height
    * editor:GetComponent(Engine.Canvas).scaleFactor
  local hud = panel.view.object:GetComponent(Engine.RectTransform)
  local above = hud.transform.parent
  while above and not above.object:GetComponent(Engine.Canvas) do above = above.parent end
  if not above then return end
  local offset = hud.offsetMax
  hud.offsetMax = Engine.Vector2(offset.x, -pixels / above.object:GetComponent(Engine.Canvas).scaleFactor)
end

--- Every hero of the scene on its feet again, as before its first battle.
local function StandUp()
  if not Player.controller then return end
  for _, id in ipairs({ 11, 12, 13, 14, 15, 21, 22, 23, 24, 25 }) do
    local hero = Player.controller:GetHero(id)
    if hero then
      local animator = Animator(hero)
      if animator then animator:Play("Idle") end
      local body = hero.transform:Find("Body")
      if body then body.localEulerAngles = Engine.Vector3(0, 0, 0) end
    end
  end
end

function Player.Show()
  -- The scene is a tool in Chinese, and the game's battle bar within it speaks the same language.
  require("UI.Language").UseForThisRun("cn")
  Status("点击“载入战斗”，再点击“开始战斗”")
end

function Player.SetController(controller) Player.controller = controller end

function Player.Init(description)
  StandUp()
  Player.description = description
  for _, hero in ipairs(description.heroes or {}) do ShowHp(hero.id, hero.hp) end
  Status(("已载入：%d 位英雄，%d 个回合"):format(#(description.heroes or {}), #(description.rounds or {})))
end

function Player.RunBattle()
  local description = Player.description
  if not description then return Status("请先载入战斗") end
  for index, round in ipairs(description.rounds or {}) do
    local caster = Player.controller and Player.controller:GetHero(round.caster)
    if Animator(caster) then Animator(caster):Play("Attack") end
    ShowHp(round.target, round.hp)
    local target = Player.controller and Player.controller:GetHero(round.target)
    -- A hero whose hit points are gone falls, and stays down until the next battle is loaded or the scene cleared.
    if round.hp <= 0 and Animator(target) then Animator(target):Play("Dead") end
    local banner = UIController.Get("UIPveBattle")
    KeepClearOfBar(banner)
    if banner then banner:ShowRound(index) end
    Status(("第 %d 回合：%s 攻击 %s，伤害 %d"):format(index, Name(round.caster), Name(round.target), round.damage))
    CoController.WaitSeconds(ROUND_SECONDS)
  end
  Status(description.winner == 0 and "平局" or (SIDES[description.winner] .. "获胜"))
  UIController.Close("UIPveBattle")
end

function Player.Clear(self)
  self.description, self.actions, self.heroes = nil, {}, {}
  local labels = Engine.SceneObject.Find("Labels")
  if labels then
    for _, text in ipairs(labels:GetComponentsInChildren(Engine.Text, true)) do text.text = "" end
  end
  StandUp()
  UIController.Close("UIPveBattle")
  Status("已清除")
end

function Player.AddAction(action) Player.actions[#Player.actions + 1] = action end
function Player.AddHero(hero) Player.heroes[#Player.heroes + 1] = hero end
function Player.ClearActions() Player.actions = {} end
function Player.ClearHeros() Player.heroes = {} end
function Player.RunNextTurn() end

return Player
