/*
 * Checks how a battle turns Lua tables into action records and plays them on heroes. The tests
 * stage a battle whose Attack timeline holds the given clips, start actions from Lua, step time
 * and compare what each hero is playing. The first ones cover reading the tables, the middle ones
 * slots, copies and node lookup, and the last ones the life of a running action, its errors and
 * its sound. Values seen by scripts come back as notes, in the order they were made.
 */
#include "battle/timeline/records/selectors.h"
#include "battle_test.h"
#include "core/audio/audio_controller.h"
#include "support/sounds.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BattlePlayerTest : public BattleTest {
 protected:
  // Starts at 0 and lasts the given seconds, which gives an action its length.
  static std::string Idle(double seconds) { return ClipJson(0, seconds, "PlayableEffectRangeMountAsset"); }
};

TEST_F(BattlePlayerTest, RecordsTakeWhatTheTableSaysAndDefaultsForTheRest) {
  Stage(Idle(1));
  // Fractions are cut toward zero: 7.9 becomes 7 and -300.7 becomes -300. A PowerInfo made with no
  // table keeps other defaults (21, 1, 0, true) than one made from an empty table (0, 0, 0,
  // false). The Get methods count from 0 and give nil out of range, while the lists count from 1.
  // GetTarget needs battleController, hence nil at first and hero 21 once it is set.
  Lua(R"(
    local action = HeroActionInfo()
    action:Init({ action_name = "Cast", time = 7.9, skill_id = 3, effects_after = { {} }, effects = {
      { caster_id = 11, effect_index = 2, powers = { hit(21, -300.7), {} }, buffs = { { target_id = 15, name = "x" } },
        children = { { children = { { index = 4 } } } } } } })
    local first = action:GetSkillInfo(0)
    for _, power in ipairs({ first:GetPowerInfo(0), first:GetPowerInfo(1), PowerInfo() }) do
      note(power.target_id, power.target_pos, power.value, power.is_damage)
    end
    note(first.powers[1].target_team.name, first.buffs[1].target_id, first.buffs[1].name == "", #action.PreEffects)
    note(first.children[1].children[1].index, action.PostEffects[1].children)
    note(action:GetSkillInfo(1), action:GetSkillInfo(-1), first:GetTarget(0), PowerInfoStep({ {} }):GetPower(1))
    first.battleController, action.caster = battle, hero[11]
    note(first:GetTarget(0).id, action:ToString()))");
  EXPECT_THAT(TakeNotes(),
              ElementsAre("21 1 -300 true", "0 0 0 false", "21 1 0 true", "Enemy 15 true 0", "4 nil", "nil nil nil nil",
                          "21 caster : Knight\naction : Cast\ntime : 7\nskill_id : 3\nturns : \ncaster_id = 11\n"
                          "action_name = \neffect_index = 2\npowers : \n\ttarget_id = 21\n\ttarget_id = 0\n\n"));
}

TEST_F(BattlePlayerTest, RecordsAskTheirTablesForTheirKeysInAFixedOrder) {
  Stage(Idle(1));
  // The table handed over is empty, so each lookup misses and reaches __index, which notes the key
  // and returns nothing. The records therefore see nil throughout, and the notes show both which
  // keys are read and in what order.
  Lua(R"(function asked(make)
      local keys = {}
      make(setmetatable({}, { __index = function(_, key) keys[#keys + 1] = key end }))
      note(table.concat(keys, " "))
    end
    asked(PowerInfo)
    asked(BuffInfo)
    asked(SkillActionInfo)
    asked(function(t) HeroActionInfo():Init(t) end))");
  EXPECT_THAT(TakeNotes(), ElementsAre("value target_id is_damage is_miss is_crit is_dodge is_dead", "target_id",
                                       "skill_id caster_id time action_name effect_name index is_effect effect_index "
                                       "powers buffs children",
                                       "time action_name skill_id effects_before effects_after effects"));
}

TEST_F(BattlePlayerTest, ATableThatCannotBeReadIsTheScriptsErrorAndPlaysNothing) {
  Stage(Idle(1));
  // nest(n) makes n tables inside each other, so nest(200) is the deepest that is still read and
  // nest(201) is one too many.
  Lua("function nest(levels) return { children = levels > 1 and { nest(levels - 1) } or nil } end");
  // This table contains itself twice, so without a limit on depth reading it would never end.
  EXPECT_THAT(LuaError("local e = {}; e.children = { e, e }; attack(e)"), HasSubstr("200 levels"));
  EXPECT_THAT(LuaError("attack(nest(201))"), HasSubstr("200 levels"));
  EXPECT_THAT(LuaError("attack({ powers = { 5 } })"), HasSubstr("\"powers\" is no table"));
  // An error while reading must come before anything starts, so the three failed calls leave hero
  // 11 idle.
  EXPECT_THAT(Playing(11), IsEmpty());
  Lua("attack(nest(200))");
  EXPECT_THAT(Playing(11), ElementsAre("Attack"));
}

TEST_F(BattlePlayerTest, HeroesStandInTheirSlotsUntilTheBattleIsCleared) {
  Stage(Idle(1));
  EXPECT_THAT(hero(25).transform().position(), IsNear(Vector3(10, 0, 5)));
  // Team 2 and position 5 make the id 25. HP is held between 0 and 1000, so -50 gives 0 and a dead
  // hero, and 1001 gives 1000 and a living one. The slider shows the share: 250 / 1000 = 0.25.
  Lua(R"(
    note(battle:GetHero(2, 5) == hero[25], battle:GetHero(12), battle:LoadHero(12, "Knight"), battle.heroSlotDict[22].name)
    local knight = hero[21]
    knight.HP = -50;  note(knight.HP, knight.IsDead)
    knight.HP = 1001; note(knight.HP, knight.IsDead, knight.MPRatio)
    knight.HP = 250
    battle:LoadHeroStatueBillboard(knight)
    note(knight.statueUI.name, knight.statueUI.transform.parent.name, knight.HPSlider.value)
    battle:RemoveHero(hero[22])
    battle:Clear())");
  EXPECT_THAT(TakeNotes(), ElementsAre("true nil nil C", "0 true", "1000 false 0", "Knight UIBattleHeroInfo 0.25"));
  Step();
  EXPECT_EQ(All("Knight").size(), 1u);

  EXPECT_FALSE(battle->LoadHero(11, "Nobody"));
  EXPECT_GE(console.TakeErrors("nobody"), 1);
  // Position 1 in team 2 makes the id 21, which another slot already has. Setting up the slots
  // then fails, and even slot 25, which had no part in the clash, can't be found afterwards.
  battle->GetHeroSlot(22)->heroPosition = 1;
  EXPECT_THAT(LuaError("battle:BindSlots(); battle:InitHeroSlots()"), HasSubstr("repeats the id 21"));
  EXPECT_FALSE(battle->GetHeroSlot(25));
}

TEST_F(BattlePlayerTest, ACopyOfAHeroHasTheNodesThatWereAddedAtRunTime) {
  Stage(Idle(1));
  hero(11).AddNode("crown", hero(11).GetNode("head"));
  hero(11).DelNode("hand");
  BattleHero& copy = Instantiate(hero(11));
  // The crown was added to the original's Head, but in the copy it must lead to the copy's own
  // Head. Otherwise effects on the copy would show up on the first hero.
  EXPECT_EQ(copy.GetNode("crown"), copy.transform().Find("Head"));
  EXPECT_FALSE(copy.GetNode("hand"));
  EXPECT_TRUE(copy.GetAction("Dead")->transform().IsChildOf(copy.transform()));
}

TEST_F(BattlePlayerTest, SelectorsFindNodesFromTheActionOrItsParent) {
  using NodeType = NodeSelector::NodeType;
  Stage(Idle(1));
  // Shared, because the child record below takes it as its parent.
  const auto action = std::make_shared<HeroActionInfo>();
  action->Init(Lua<LuaTableRef>("return { effects = { entry('Null', { hit(21, 0), hit(25, 0) }) } }"));
  // Init reads neither caster nor battleController from the table, so both are filled in by hand
  // before a selector can use them.
  action->caster = hero(11);
  action->battleController = battle;

  EXPECT_EQ(NodeSelector(NodeType::Caster, "hand").GetNode(*action)->path(), "Battle/A/Knight/Hand");
  // The indices pick effect 0 and its power 1, which is hit(25, 0), so the node belongs to the
  // hero in slot D.
  EXPECT_EQ(NodeSelector(NodeType::Target, "head").GetNode(*action, 0, 1)->path(), "Battle/D/Knight/Head");
  EXPECT_EQ(NodeSelector(NodeType::Global, "sky").GetNode(*action)->name(), "Sky");
  EXPECT_FALSE(NodeSelector(NodeType::AllTarget, "head").GetNode(*action));
  NodeSelector center(NodeType::Team, "center");
  EXPECT_EQ(center.GetNode(*action)->name(), "C");
  center.targetTeam = HeroTeam::Player;
  center.from_parent = true;
  HeroActionInfo child;
  child.parent = action;
  EXPECT_EQ(center.GetNode(child)->name(), "A");

  // With from_parent set, the selector looks only to the parent, and this action has none.
  EXPECT_FALSE(center.GetNode(*action));
  EXPECT_FALSE(NodeSelector(NodeType::Target, "tail").GetNode(*action));
  EXPECT_EQ(console.Count("hero can not find node tail"), 1);
  console.ExpectError("caster : Knight", 2);
}

TEST_F(BattlePlayerTest, PreEffectsStartWithTheActionAndPostEffectsAtTheirClip) {
  for (const char* name : {"Glow", "Hum", "Smoke"}) WriteEffect(name, Idle(0.25));
  // The clip that starts the later effects runs from 0.5 s to 1 s, so the action lasts 1 s.
  Stage(ClipJson(0.5, 0.5, "PlayableBattlePlayEffectAsset"));
  // Of the later entries, the first names neither effect nor action and is logged. Two name Smoke,
  // but the one with caster_id 13 adds nothing to hero 11. The last makes hero 21 play its own
  // Attack.
  Lua(R"(hero[11]:PlayAction({ action_name = "Attack", effects_before = { entry("Glow"), entry("Hum") }, effects_after = {
    { effect_name = "Null", action_name = "Null" }, { caster_id = 13, effect_name = "Smoke" }, entry("Smoke"),
    { caster_id = 21, effect_name = "Null", action_name = "Attack" } } }))");
  EXPECT_THAT(Playing(11), ElementsAre("Attack", "Glow", "Hum"));
  EXPECT_EQ(console.Count("LoadTimelineAsset(battleeffect/glow/glow)"), 1);
  // At 0.45 s the quarter-second effects are over and the later ones have not begun; at 0.55 s
  // they have.
  StepFor(0.45);
  EXPECT_THAT(Playing(11), ElementsAre("Attack"));
  StepFor(0.1);
  EXPECT_THAT(Playing(11), ElementsAre("Attack", "Smoke"));
  EXPECT_THAT(Playing(21), ElementsAre("Attack"));
  console.ExpectError("can not handle effect");
  EXPECT_TRUE(hero(11).HasPlayingAction());
  StepFor(0.55);
  EXPECT_THAT(Playing(11), IsEmpty());
  EXPECT_FALSE(hero(11).HasPlayingAction());
}

TEST_F(BattlePlayerTest, AnActionOutlivesItsFirstFrameAndGoesHoweverItsRunIsCutShort) {
  Stage(Idle(1) + "," + ClipJson(0, 1, "PlayableLuaTableAsset", R"("_luaTablePath": "Cutter")"));
  // Each callback stops the director only when its own name is in cutAt, so one staged timeline
  // can be cut at four different moments. cutAt is set before attack(), as the first callbacks may
  // come during that call.
  Lua(R"(Cutter = {}
    for _, callback in ipairs({ "OnPlayableCreate", "OnGraphStart", "OnBehaviourPlay", "OnProcessFrame" }) do
      Cutter[callback] = function(_, self)
        if callback == cutAt then self.goOwner:GetComponent(Engine.PlayableDirector):Stop() end
      end
    end)");
  for (const char* moment : {"OnPlayableCreate", "OnGraphStart", "OnBehaviourPlay", "OnProcessFrame", "never"}) {
    SCOPED_TRACE(moment);
    Lua(fmt::format("cutAt = '{}'; attack()", moment));
    EXPECT_THAT(Playing(11), ElementsAre("Attack")) << "even a run that is over already";
    // A run that was cut gets two frames to disappear; the uncut one needs its full second and a
    // little more.
    StepFor(std::string_view(moment) == "never" ? 1.1 : 2 * kFrame);
    EXPECT_THAT(Playing(11), IsEmpty());
    EXPECT_FALSE(hero(11).HasPlayingAction());
  }
}

TEST_F(BattlePlayerTest, WhatCannotBePlayedIsLoggedAndLeavesNothing) {
  Stage(Idle(1));
  Lua(R"(hero[11]:PlayAction({ action_name = "Dance" })
         hero[11]:PlayEffectAction({ action_name = "Null" })
         hero[11]:PlayEffectAction({ action_name = "Null", effects = { entry("Fog") } })
         hero[11]:PlayEffectAction(nil))");
  EXPECT_EQ(console.Count("can not find action Dance in hero Knight actions!"), 1);
  console.ExpectError("can not find effect Fog in hero Knight actions!");
  console.ExpectError("caster : Knight", 3);
  console.TakeErrors("battleeffect/fog");

  // The health is set to 0 before Dead is played, here by plain name instead of a table. The
  // attack after it must be refused with an error.
  Lua("hero[11].HP = 0; hero[11]:PlayAction('Dead')");
  StepFor(0.6);
  Lua("attack()");
  console.ExpectError("Knight playAction after dead");
  EXPECT_THAT(Playing(11), IsEmpty());
}

TEST_F(BattlePlayerTest, ASoundPlaysAtItsNodeUnlessSoundIsOff) {
  WriteAsset("Bundles/effects/Clang.wav", ToneWav(440, 0.2f));
  Stage(ClipJson(0, 0.1, "PlayableBattleAudioMountAsset",
                 R"("clip": "@effects/Clang", "mountNodeSelector": ["Global", "sky"])"));
  const Ear ear;
  // Silence is tested first because the check is that no pool exists at all, and a sound played
  // earlier could have made one.
  AudioController::SoundVolume() = 0;
  Lua("attack()");
  StepFor(0.2);
  EXPECT_THAT(All("AudioSourcePool"), IsEmpty());

  AudioController::SoundVolume() = 0.5f;
  for (int round = 0; round < 2; ++round) {
    Lua("attack()");
    // At 0.15 s the clip of 0.1 s is over but the tone of 0.2 s still sounds, so a sound must
    // outlast its clip. The level equals the volume of 0.5.
    StepFor(0.15);
    EXPECT_NEAR(ear.Level(440), 0.5f, 0.05f);
    // This brings the round to 0.35 s, past the end of the tone, so the second round can use the
    // same source again. One source after two rounds shows that it did.
    StepFor(0.2);
  }
  ASSERT_EQ(All("AudioSource").size(), 1u);
  EXPECT_THAT(All("AudioSource")[0]->position(), IsNear(Vector3(0, 9, 0)));
}

}  // namespace
}  // namespace orbis
