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

function Player.Show() Status("点击“载入战斗”，再点击“开始战斗”") end

function Player.SetController(controller) Player.controller = controller end

function Player.Init(description)
  Player.description = description
  for _, hero in ipairs(description.heroes or {}) do ShowHp(hero.id, hero.hp) end
  Status(("已载入：%d 位英雄，%d 个回合"):format(#(description.heroes or {}), #(description.rounds or {})))
end

function Player.RunBattle()
  local description = Player.description
  if not description then return Status("请先载入战斗") end
  for index, round in ipairs(description.rounds or {}) do
    local caster = Player.controller and Player.controller:GetHero(round.caster)
    if caster then caster.object:GetComponent(Engine.Animator):Play("Attack") end
    ShowHp(round.target, round.hp)
    local banner = UIController.Get("UIPveBattle")
    if banner then banner:ShowRound(index) end
    Status(("第 %d 回合：%s 攻击 %s，伤害 %d"):format(index, Name(round.caster), Name(round.target), round.damage))
    CoController.WaitSeconds(ROUND_SECONDS)
  end
  Status(description.winner == 0 and "平局" or (SIDES[description.winner] .. "获胜"))
  UIController.Close("UIPveBattle")
end

function Player.Clear(self)
  self.description, self.actions, self.heroes = nil, {}, {}
  Status("已清除")
end

function Player.AddAction(action) Player.actions[#Player.actions + 1] = action end
function Player.AddHero(hero) Player.heroes[#Player.heroes + 1] = hero end
function Player.ClearActions() Player.actions = {} end
function Player.ClearHeros() Player.heroes = {} end
function Player.RunNextTurn() end

return Player
