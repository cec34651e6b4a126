-- The two battles that the map leads to. The duel plays a timeline battle to its end: an attack, a skill with an effect
-- before and one after it, a blow split into pieces, a heal and two deaths; then its bar says who has won, and leads back
-- to the map. The sand table runs a skirmish by itself, and its bar keeps the count of both sides.
-- Tap a fort on the map and challenge it, or the menu's "Duel", for the duel; the menu's "Sand table" for the other.
local CoController = require("CoController")
local Hud = require("Features.Hud")
local Ask = require("Panels.Ask")
local Language = require("UI.Language")
local Scenes = require("Scenes")
local UIController = require("UIController")
local WorldMap = require("Features.WorldMap")

local Battles = {
  DUEL = "TimelineBattle",
  SAND_TABLE = "SandTable",
  --- The hero controller of the duel that stands, and how many rounds it has played: one, which ends it.
  battle = nil,
  rounds = 0,
}

local HERO_INFO = "UIBattleHeroInfo"
local SKILL = 3001
local PAUSE_SECONDS = 0.6
-- How often the sand table's count is brought up to date.
local SCORE_SECONDS = 0.5
-- Ids are team * 10 + position.
local GUARD, WARDEN, RAIDER, BRUTE = 11, 12, 21, 22

local enemyName

local function Power(target, value, extra)
  local power = { target_id = target, value = value, is_damage = true }
  for key, flag in pairs(extra or {}) do power[key] = flag end
  return power
end

local function Entry(caster, powers, effect)
  return { caster_id = caster, effect_name = effect or "Null", powers = powers }
end

--- Waits in game time, and returns at once when the duel goes; answers whether it stands.
local function Rest(battle, seconds)
  local time = Engine.Time.time + seconds
  CoController.WaitUntil(function() return not Engine.Object.IsAlive(battle) or Engine.Time.time >= time end)
  return Engine.Object.IsAlive(battle)
end

--- Plays one action and waits until its hero has finished; false once the duel has gone.
local function Act(caster, action)
  local battle = Battles.battle
  if not Engine.Object.IsAlive(battle) then return false end
  battle:GetHero(caster):PlayAction(action)
  CoController.WaitUntil(function()
    return not Engine.Object.IsAlive(battle) or not battle:GetHero(caster):HasPlayingAction()
  end)
  return Rest(battle, PAUSE_SECONDS)
end

local HEROES = { [GUARD] = "Guard", [WARDEN] = "Guard", [RAIDER] = "Raider", [BRUTE] = "Raider" }

local function Muster(battle)
  -- Bars stay on their panel when their heroes go.
  for id in pairs(HEROES) do
    local hero = battle:GetHero(id)
    if hero and Engine.Object.IsAlive(hero.statueUI) then Engine.Object.Destroy(hero.statueUI) end
  end
  battle:Clear()
  for id, model in pairs(HEROES) do
    local hero = battle:LoadHero(id, model)
    battle:AddHero(hero)
    battle:LoadHeroStatueBillboard(hero)
  end
end

--- One round of the duel, from four heroes in their places to the raiders fallen; false if the duel went meanwhile.
function Battles.PlayRound()
  Muster(Battles.battle)
  local round = {
    { GUARD, { action_name = "Attack", effects = { Entry(GUARD, { Power(RAIDER, -180) }) } } },
    { RAIDER, { action_name = "Skill", skill_id = SKILL,
      effects_before = { Entry(RAIDER, {}, "Rally") },
      effects = { Entry(RAIDER, { Power(GUARD, -320), Power(WARDEN, -260, { is_crit = true }) }) },
      effects_after = { Entry(RAIDER, { Power(GUARD, 0), Power(WARDEN, 0) }, "Quake") } } },
    { WARDEN, { action_name = "Heal", effects = { Entry(WARDEN, { Power(GUARD, 240), Power(WARDEN, 160) }) } } },
    { BRUTE, { action_name = "Attack", effects = { Entry(BRUTE, { Power(WARDEN, 0, { is_miss = true }) }) } } },
    { GUARD, { action_name = "Attack", effects = { Entry(GUARD, { Power(BRUTE, -1000, { is_dead = true }) }) } } },
    { WARDEN, { action_name = "Attack", effects = { Entry(WARDEN, { Power(RAIDER, -820, { is_dead = true }) }) } } },
  }
  for _, step in ipairs(round) do
    if not Act(step[1], step[2]) then return false end
  end
  Battles.rounds = Battles.rounds + 1
  return true
end

local function Duel()
  Battles.battle = Scenes.Find("Battle"):GetComponent(HeroBattleController)
  Battles.rounds = 0
  -- The framework looks for the labels' panel table by its name.
  UIController.UIList[HERO_INFO] = { controls = {} }
  local bar = UIController.Open("BattleBar", Language.Text("battle_duel", enemyName or "Emberfall"))
  -- The fallen lie where they fell until the player goes back.
  if Battles.PlayRound() and bar.isOpen then
    bar:ShowResult(Language.Text("battle_victory"), Language.Text("battle_duel_won", enemyName or "Emberfall"))
  end
end

--- The bar names the sides by their colours and keeps the count. The guards cannot fall, so they hold the table.
local function SandTable()
  local bar = UIController.Open("BattleBar", Language.Text("battle_sandtable"))
  local table = Scenes.Find("Table"):GetComponent("BattleController")
  while bar.isOpen and Engine.Object.IsAlive(table) do
    bar:ShowResult(Language.Text("sandtable_holding"),
      Language.Text("sandtable_count", table:Standing(Team.Player), table:Standing(Team.Enemy), table.fallen))
    CoController.WaitSeconds(SCORE_SECONDS)
  end
end

local function Leave(scene)
  if scene ~= Battles.DUEL and scene ~= Battles.SAND_TABLE then return end
  UIController.Close("BattleBar")
  if scene == Battles.DUEL then
    GameController.instance.BillboardUIController:Unload(HERO_INFO)
    UIController.UIList[HERO_INFO], Battles.battle = nil, nil
  end
end

function Battles.Start()
  table.insert(Scenes.onEntered, function(scene)
    if scene == Battles.DUEL then Duel() elseif scene == Battles.SAND_TABLE then SandTable() end
  end)
  table.insert(Scenes.onLeaving, Leave)
  table.insert(WorldMap.onFortTapped, function(fort)
    local alliance = ""
    for _, each in ipairs(WorldMap.world and WorldMap.world.alliances or {}) do
      if each.id == fort.alliance then alliance = each.name end
    end
    local text = Language.Text("fort_held", alliance) .. "\n" .. Language.Text("fort_duel")
    local festival = require("Features.Festival").held
    if festival and festival.fortRid == fort.rid then text = text .. "\n" .. Language.Text("fort_festival") end
    if not Ask.Question(fort.name, text, Language.Text("fort_fight"), Language.Text("fort_close")) then return end
    -- The map may have been left meanwhile, as by the menu.
    if Scenes.current ~= Scenes.MAP then return end
    enemyName = fort.name
    Scenes.Enter(Battles.DUEL)
  end)
  Hud.AddEntry("hud_battle", "Swords", function()
    enemyName = nil
    Scenes.Enter(Battles.DUEL)
  end)
  Hud.AddEntry("hud_sandtable", "Flag", function() Scenes.Enter(Battles.SAND_TABLE) end)
end

return Battles
