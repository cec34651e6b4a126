-- Plays a battle report that the server has fought: for each action, the caster plays its skill's first trigger, and
-- every target the second, with its damage number. The skills are the files in heroBattleConfig/SkillPerformance.
-- Besides, the heroes that a blow hurts are outlined while the action lasts, a parried blow says so, a critical one
-- shakes the camera, and at the end the winners who still stand raise their arms.
--
--   local player = ReportPlayer.New(report, arena)
--   player:Play(function(shown) ... end)   -- waits until the report has been shown, or skipped
local Database = require("HeroBattle.Database")

local const = Database.const
local ReportPlayer = {}
ReportPlayer.__index = ReportPlayer

--- Bind nodes by alias, for every model of the sample.
local NODES = { defaultNodeConfig = { head = "Crown", hit = "Chest", fire = "Hand", feet = "Feet" } }
--- Battle time between two actions, beyond the longest item of the skill.
local PAUSE_BETWEEN = 250
--- Battle time that a skip jumps over, longer than any skill.
local SKIP_AHEAD = 60000
--- A critical blow shakes the camera, the harder the more of its target's hit points it takes.
local SHAKE_SECONDS, SHAKE_VIBRATO = 0.3, 14
local function ShakeStrength(share) return 0.15 + 0.5 * share end

--- Battle time after its damage number that the word of a parry follows, once the number has risen clear of it.
local PARRY_WORD_AFTER = 700

--- The word over a hero that has parried a blow which lands at `landing`.
local function ParryWord(landing)
  return {
    startTime = landing + PARRY_WORD_AFTER, duration = 900, assetBundlePath = "BattleEffectName",
    tipsParent = "ActionHero|head", localizationID = "battle_parried", tipsColor = "#a8dcff",
  }
end

local skills = {}

--- A skill's file, read once.
function ReportPlayer.Skill(id)
  if not skills[id] then skills[id] = require("HeroBattle.heroBattleConfig.SkillPerformance." .. id) end
  return skills[id]
end

--- How long the items of a skill take, in battle milliseconds.
local function Length(skill)
  local longest = 0
  for _, lists in pairs(skill) do
    for _, list in pairs(lists) do
      for _, item in ipairs(list) do longest = math.max(longest, (item.startTime or 0) + (item.duration or 0)) end
    end
  end
  return longest
end

function ReportPlayer.New(report, labels)
  local manager = HeroBattleManager.Instance
  local self = setmetatable({ report = report, heroes = {}, bars = {}, skipped = false, manager = manager }, ReportPlayer)
  manager.BattleHeroNodeConfig = NODES
  manager.BattleTimeSpeed = 1
  for _, info in ipairs(report.heroes) do
    local hero = manager:CreateHero({ HeroType = 1, Team = math.floor(info.id / 10), ID = info.id }, info.id, info.model)
    hero.MaxHP, hero.HP = info.maxHp, info.hp
    local bar = Game.ResourceController.LoadObject("ui/battlestatus/HeroStatus")
    bar.transform:SetParent(labels.transform, false)
    local billboard = bar:GetComponent(Billboard)
    billboard.target = hero:GetBindingNodeOnHero("head", "Crown")
    billboard.camera = manager.SceneCamera
    hero.StatusUI, hero.UIBattleHeroInfoTr = bar, labels.transform
    self.heroes[info.id], self.bars[info.id] = hero, bar
  end
  return self
end

--- False once the arena has gone, as it does with the scene that it stands in when another is entered.
function ReportPlayer:Stands() return Engine.Object.IsAlive(self.manager) end

function ReportPlayer:WaitBattleTime(milliseconds)
  if not self:Stands() then return end
  local manager = self.manager
  local due = manager.BattleTime + milliseconds
  CoController.WaitUntil(function() return self.skipped or not self:Stands() or manager.BattleTime >= due end)
end

--- The caster and its targets play one action of the report.
function ReportPlayer:Act(action)
  local caster, skill = self.heroes[action.caster], ReportPlayer.Skill(action.skill)
  local targets = {}
  for index, hit in ipairs(action.targets) do targets[index] = self.heroes[hit.id] end
  -- A skill may show on one side only: what it lacks, nobody plays.
  local begin = skill[const.TRI_ACTION_BEGIN_NEW]
  if begin then caster:PlayActionBeginWithTargetHero(begin, targets) end
  local effect = skill[const.TRI_SKILL_BEFORE_EFFECT_NEW] or {}
  local first = effect.playDmageTipsAction and effect.playDmageTipsAction[1]
  local landing = first and first.startTime or 0
  for _, hit in ipairs(action.targets) do
    local target = self.heroes[hit.id]
    local event = { netBattleEventData = { ValueChangeItem = {
      Delta = hit.delta, IsCri = hit.cri, IsDod = hit.dod, IsPar = hit.par } } }
    for key, list in pairs(effect) do event[key] = list end
    target.HP = hit.hp
    if hit.delta > 0 then
      -- A hero still aglow from an earlier heal begins the glow anew, rather than wearing two.
      target:PlayActionEffeChange(event, true, caster)
    else
      target:PlayActionBeforeEffect(event, caster)
    end
    target:PlayDmageTips(event)
    if hit.par then target:PlayAttrChangeTips({ playValueChangeAction = { ParryWord(landing) } }, caster) end
  end
  self:WaitBattleTime(landing)
  if not self:Stands() then return end
  local shake = 0
  for _, hit in ipairs(action.targets) do
    local target = self.heroes[hit.id]
    if hit.delta < 0 then target:ChangeHeroOutLine("white", true) end
    if hit.cri and hit.delta < 0 then shake = math.max(shake, -hit.delta / math.max(target.MaxHP, 1)) end
    if hit.dead and not self.skipped then target:BeDead() end
  end
  if shake > 0 and not self.skipped then
    self.manager:ShakeCamera(SHAKE_SECONDS, ShakeStrength(shake), SHAKE_VIBRATO, false)
  end
  self:WaitBattleTime(math.max(0, Length(skill) - landing) + PAUSE_BETWEEN)
  if not self:Stands() then return end
  -- Until then a weaker shake could not take its place.
  self.manager:FinishShakeCamera()
  for _, hit in ipairs(action.targets) do self.heroes[hit.id]:ChangeHeroOutLine("white", false) end
end

--- `onAction` hears the number of each action as it starts.
function ReportPlayer:Play(onAction)
  for index, action in ipairs(self.report.actions) do
    if self.skipped or not self:Stands() then break end
    if onAction then onAction(index) end
    self:Act(action)
  end
  if self:Stands() then self:ShowEnd() end
end

--- What still shows goes; the heroes take the places that the report ends with.
function ReportPlayer:Skip()
  if self.skipped then return end
  self.skipped = true
  local function HideAll()
    for _, hero in pairs(self.heroes) do hero:OnSkipBattle() end
  end
  HideAll()
  -- What has yet to start runs out at once, and is hidden as it does.
  local manager = HeroBattleManager.Instance
  manager.BattleTime = manager.BattleTime + SKIP_AHEAD
  CoController.Spawn(function()
    for _ = 1, 2 do
      CoController.WaitFrames(1)
      if HeroBattleManager.Instance then HideAll() end
    end
  end)
end

--- The bars show how the report ends, the fallen lie, and the winners who still stand raise their arms.
function ReportPlayer:ShowEnd()
  local final = {}
  for _, action in ipairs(self.report.actions) do
    for _, hit in ipairs(action.targets) do final[hit.id] = hit end
  end
  for id, hit in pairs(final) do
    local hero = self.heroes[id]
    hero.HP = hit.hp
    local share = hero.MaxHP > 0 and hit.hp / hero.MaxHP or 0
    if hero.HPSlider then hero.HPSlider.fillAmount = share end
    if hero.HPRedSlider then hero.HPRedSlider.fillAmount = share end
    if hit.dead and not hero.IsDead then hero:BeDead() end
  end
  if self.report.winner ~= 0 then
    for _, hero in ipairs(self.manager:GetHeroListWithForm(self.report.winner == 1)) do
      if not hero.IsDead then hero.Animator:Play("Cast") end
    end
  end
end

--- Before the arena goes: the game runs at its own speed again.
function ReportPlayer:Dispose()
  if self:Stands() then self.manager.BattleTimeSpeed = 1 end
  for _, bar in pairs(self.bars) do Engine.Object.Destroy(bar) end
end

return ReportPlayer
