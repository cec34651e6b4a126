/*
 * Plays battle events written as Lua tables on a staged battle, and checks the heroes' items, the
 * objects shown and the pools after exact numbers of frames. Each test calls Stage, pushes events
 * through the heroes' methods, and then moves the clock with StepTenths. All items of a test share
 * one battle clock, so a check belongs to the frame it follows, and an added step shifts
 * everything after it. Assets that a test needs are written before Stage. Errors raised by a call
 * come back through LuaError, while errors logged during play are taken from the console.
 */
#include "battle/report/action_items.h"
#include "battle/report/battle_action_controller.h"
#include "battle/timeline/timeline_json.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/text/text.h"
#include "engine/render/mesh_renderer.h"
#include "report_test.h"
#include "support/sounds.h"
#include "ui/image/image_number.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr double kTenth = 0.1;

class BattleReportTest : public ReportTest {
 protected:
  void StepTenths(int frames) { Step(frames, kTenth); }
  std::string State(int id) { return hero(id).animator->GetCurrentAnimatorStateInfo().name; }
  bool Dark() { return manager().BlackMask()->activeSelf(); }
  const BattleActionController& Items(int id) { return hero(id).battleActionController(); }

  template <class Item>
  std::vector<const Item*> ItemsOf(int id) {
    // Keeps the order of the hero's list, which several tests rely on to tell items apart. The
    // pointers are borrowed from that list, so they must not be used after their item has ended.
    std::vector<const Item*> found;
    for (const auto& item : Items(id).items()) {
      if (const auto* each = dynamic_cast<const Item*>(item.get())) found.push_back(each);
    }
    return found;
  }
};

// Frames of a tenth of a second: at speed 1 the battle clock moves 100 ms a frame, during a skill pause 10 ms, and at
// speed 2 200 ms.
TEST_F(BattleReportTest, AWholeReportPlaysOnTheBattleClockAndLeavesNothingBehind) {
  Stage();
  // Taken after Stage and before the first event, so that the counts at the end show what the
  // events themselves left behind.
  const size_t held = lua().referenceCount();
  Lua(R"(
    hero[11].LuaHero = { name = "first" }
    hero[11]:PlayActionBeginWithTargetHero(event({
      playAnimationAction = { { animationName = "Attack", duration = 500 } },
      playPauseAction = { { duration = 100 } },
      playEffectsAction = { { startTime = 100, duration = 800, assetBundlePath = "effects/Fireball",
                              effectReferTo = "ActionHero|fire", moveArgs = { moveTarget = "RelatedHero|hit" } } },
    }), { hero[21] })
    hero[21].HP = 600
    hero[21]:PlayDmageTips(event({ playDmageTipsAction = { { startTime = 900 } } }, { Delta = -400 })))");

  // The caster swings and the skill pause darkens the scene at once; the effect waits for its start.
  StepTenths(1);
  EXPECT_EQ(manager().BattleTime, 100);
  EXPECT_EQ(State(11), "Attack");
  EXPECT_TRUE(Dark());
  EXPECT_FLOAT_EQ(Time().timeScale(), 0.1f);
  EXPECT_EQ(Shown("Fireball"), 0);
  // A paused caster is drawn in queues from 100000 up, above the mask that darkens the scene,
  // while the target stays below that limit.
  EXPECT_GE(hero(11).renderers().front()->material()->renderQueue(), 100000);
  EXPECT_LT(hero(21).renderers().front()->material()->renderQueue(), 100000);

  // In slow motion the fireball sets off from the hand; 50 ms of battle time later the pause is over.
  StepTenths(1);
  EXPECT_FLOAT_EQ(manager().BattleTime, 110);
  EXPECT_EQ(Shown("Fireball"), 1);
  StepTenths(3);
  EXPECT_TRUE(Dark());
  StepTenths(1);
  EXPECT_FALSE(Dark());
  EXPECT_FLOAT_EQ(manager().BattleTime, 150);
  EXPECT_FLOAT_EQ(Time().timeScale(), 1);
  EXPECT_LT(hero(11).renderers().front()->material()->renderQueue(), 100000);

  // At speed 2 the fireball reaches the target's body and ends as the number pops and the bars drain.
  Lua("manager.BattleTimeSpeed = 2");
  // Three frames of 200 ms bring the clock from 150 to 750, and the fourth to 950. That passes
  // 900, where the fireball ends (100 + 800) and the number begins.
  StepTenths(3);
  EXPECT_FLOAT_EQ(manager().BattleTime, 750);
  EXPECT_EQ(Shown("Fireball"), 1);
  EXPECT_EQ(Shown("HitInfo"), 0);
  StepTenths(1);
  EXPECT_EQ(Shown("Fireball"), 0);
  EXPECT_EQ(Shown("HitInfo"), 1);
  // HP was set to 600 long before, but the bars wait for the number. The front bar then jumps to
  // 0.6 at once, while the red bar is still above 0.7 and needs the next four frames to come down.
  EXPECT_EQ(Lua<float>("return hero[21].HPSlider.fillAmount"), 0.6f);
  EXPECT_GT(Lua<float>("return hero[21].HPRedSlider.fillAmount"), 0.7f);
  StepTenths(4);
  EXPECT_EQ(Lua<std::string>("return fill(21)"), "0.60/0.60");

  // The target dies with a long and a short effect on it: the long one ends in the next frame, the short one runs on.
  Lua(R"(
    local burn = { duration = 5000, assetBundlePath = "effects/Fireball", effectReferTo = "ActionHero|hit" }
    local spark = { duration = 3000, assetBundlePath = "effects/Fireball", effectReferTo = "ActionHero|hit" }
    hero[21]:PlayActionBeforeEffect(event({ playEffectsAction = { burn, spark } }), hero[11]))");
  StepTenths(1);
  EXPECT_EQ(Shown("Fireball"), 2);
  Lua("hero[21]:BeDead()");
  StepTenths(1);
  EXPECT_EQ(Shown("Fireball"), 1);
  StepTenths(2);
  // The dead hero plays its state and stays in its side's list, so both sides still count five.
  EXPECT_EQ(State(21), "Dead");
  EXPECT_EQ(Lua<std::string>("return #manager:GetHeroListWithForm(false) .. ' ' .. #manager:GetHeroListWithForm(true)"),
            "5 5");

  // A skip hides what still shows at once; the items keep their time and end when it is up.
  Lua("for _, each in pairs(hero) do each:OnSkipBattle() end");
  EXPECT_EQ(Shown("Fireball"), 0);
  EXPECT_EQ(Items(21).itemCount(), 1u);
  // The short effect was pushed at 1750 and lasts until 4750. Four frames have brought the clock
  // to 2550, and fifteen more bring it to 5550, well past that end.
  StepTenths(15);
  for (const int id : {11, 21}) EXPECT_EQ(Items(id).itemCount(), 0u) << id;
  // The pool copies its first entry and keeps it, and at most two fireballs showed at once, so it
  // ends with 3.
  EXPECT_EQ(manager().PoolCount("character/effects/fireball"), 3u);
  EXPECT_EQ(manager().PoolCount("icon/billboardbuttons/hitinfo"), 10u);
  // The ended items hold no Lua references any more. The count stands one above the start, after a
  // script that also gave hero 11 a LuaHero table.
  EXPECT_EQ(lua().referenceCount(), held + 1);

  // Leaving the scene releases the scripts' tables too.
  Destroy(*battle);
  // The objects go with the next step, so the references and the instance are checked after it.
  Step();
  EXPECT_EQ(lua().referenceCount(), held - 1);
  EXPECT_FALSE(HeroBattleManager::Instance());
}

// The battle panel's timeline plays as its item starts, and its clip changes the very list that the frame walks.
TEST_F(BattleReportTest, AClipThatReplacesAndAddsEffectsAsItsTimelineStartsLeavesTheOtherItemsOnTime) {
  WriteAsset("Bundles/ui/uipvebattle/UIPveBattle.json",
             R"({"components": [{"type": "UIBase"}, {"type": "TimelineBehaviour", "_timelinesObject": "#"}],
                 "children": [{"name": "Burst", "components": [)" +
                 DirectorJson(ClipJson(0, 1, "PlayableLuaTableAsset", R"("_luaTablePath": "Clips.Burst")")) + "]}]}");
  Stage();
  // Hero 11 gets three items in this order: the long flame, the timeline and the animation. When
  // the timeline starts, its clip replaces the long flame by a short one and pushes eight more,
  // all while the frame is still walking that list. The growth matters: a walk that held on to
  // places in the list could lose the animation behind the timeline.
  Lua(R"(
    UIController = { UIList = { UIPveBattle = { controls = {} } } }
    GameController.instance.MainUIController:Load("UIPveBattle"):GetComponent(TimelineBehaviour):AddDirector()
    local function flame(duration)
      return { duration = duration, assetBundlePath = "effects/Fireball", effectReferTo = "ActionHero|hit" }
    end
    Clips = { Burst = { OnGraphStart = function()
      local more = {}
      for n = 1, 8 do more[n] = flame(300) end
      hero[11]:PlayActionEffeChange(event({ playEffectsAction = { flame(300) } }), true, hero[21])
      hero[11]:PlayActionBeginWithTargetHero(event({ playEffectsAction = more }), { hero[21] })
      note("burst")
    end } }
    hero[11]:PlayActionBeginWithTargetHero(event({ playEffectsAction = { flame(5000) } }), { hero[21] })
    hero[11]:PlayActionBeginWithTargetHero(event({ playTimeLineAction = { { startTime = 100, timeLineName = "Burst" } } }), {})
    hero[11]:PlayActionBeginWithTargetHero(event({ playAnimationAction = { { startTime = 100, animationName = "Attack" } } }), {}))");
  StepTenths(1);
  EXPECT_EQ(Shown("Fireball"), 1);
  // The long flame goes at once, and the animation after the timeline in the list still starts in this frame.
  StepTenths(1);
  EXPECT_THAT(TakeNotes(), ElementsAre("burst"));
  EXPECT_EQ(Shown("Fireball"), 0);
  EXPECT_EQ(State(11), "Attack");
  // Nine new flames, the timeline and the animation make 11; the long flame is gone already.
  EXPECT_EQ(Items(11).itemCount(), 11u);
  // The flames of the clip start in the next frame, and the timeline and the animation end.
  StepTenths(1);
  EXPECT_EQ(Shown("Fireball"), 9);
  EXPECT_EQ(Items(11).itemCount(), 9u);
  // The flames were pushed when the clock read 200 and end at 500. Four frames after the push it
  // reads 600.
  StepTenths(3);
  EXPECT_EQ(Items(11).itemCount(), 0u);
  EXPECT_EQ(Shown("Fireball"), 0);
}

TEST_F(BattleReportTest, LeavingDuringASkillPauseKeepsTheScriptsSpeedAndNotTheSlowMotion) {
  Stage();
  Lua(R"(
    manager.BattleTimeSpeed = 2
    hero[11]:PlayActionBeginWithTargetHero(event({ playPauseAction = { { duration = 100 } } }), { hero[21] }))");
  StepTenths(1);
  // The script's speed 2 times the pause's 0.1 gives 0.2.
  EXPECT_FLOAT_EQ(Time().timeScale(), 0.2f);
  // The manager goes first, and the heroes' items wait without it, quietly.
  Lua("hero[12]:PlayActionBeginWithTargetHero(event({ playAnimationAction = { { duration = 5000 } } }), {})");
  Destroy(manager());
  StepTenths(2);
  // Destroying the manager takes the pause's factor away and leaves the script's 2. Without a
  // battle clock the item of hero 12 can't reach its end, so it is still listed after two frames.
  EXPECT_FLOAT_EQ(Time().timeScale(), 2);
  EXPECT_EQ(Items(12).itemCount(), 1u);
  Destroy(*battle);
  Step();
}

TEST_F(BattleReportTest, MalformedConfigsAndNodesAreTheScriptsErrorAndStopTheRestOfTheEvent) {
  Stage();
  struct Case {
    const char* lists;
    const char* error;
  };
  // Each row holds the inside of an event table and a part of the error it must raise. The second
  // row has a sound entry before the faulty one, and that entry is pushed before the error, which
  // the item count further down relies on.
  const Case cases[] = {
      {"playEffectsAction = 5", "\"playEffectsAction\" is no table"},
      {"playAnimationAction = { { animationName = 'Attack' }, 5, {} }", "entry 2 of \"playAnimationAction\""},
      {"playEffectsAction = { fire('ActionHero') }", "needs a kind and a key"},
      {"playEffectsAction = { fire('RelatedHero|hit|first') }", "no index"},
      {"playEffectsAction = { fire('RelatedHero|hit|-1') }", "no index"},
      {"playActiveAction = { { childName = 'Shield' } }", "needs a path with /"},
  };
  Lua("function fire(node) return { assetBundlePath = 'effects/Fireball', effectReferTo = node } end");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.lists);
    // Doubled braces come out as single ones in fmt, so the row's text lands inside a Lua table.
    EXPECT_THAT(LuaError(fmt::format("hero[11]:PlayActionBeginWithTargetHero({{ {} }}, {{ hero[21] }})", each.lists)),
                HasSubstr(each.error));
  }
  // Only the animation before the faulty entry was pushed. A text tip fails only when it starts.
  Lua("hero[11]:PlayActionBeginWithTargetHero({ playSkillNameTips = { { assetBundlePath = 'BattleEffectName', "
      "tipsParent = 'Head' } } }, {})");
  // One item is the animation from the second row, the other the text tip that was just pushed
  // with a faulty parent.
  EXPECT_EQ(Items(11).itemCount(), 2u);
  EXPECT_THAT(
      LuaError("hero[12]:PlayActionBeginWithTargetHero({ playEffectsAction = { fire('RelatedHero|hit') } }, {})"),
      HasSubstr("needs a related hero"));
  EXPECT_THAT(LuaError("manager:CreateHero({}, 11, 'Knight')"), HasSubstr("battle id 11"));
  EXPECT_THAT(
      LuaError("hero[11]:PlayActionBeginWithTargetHero({ playEffectsAction = { fire('ActionHero|tail') } }, {})"),
      HasSubstr("bind node \"tail\""));

  // Keys that name nothing are passed over, and so are the player's own keys on an enemy.
  Lua(R"(hero[21]:PlayActionBeginWithTargetHero({ playDanceAction = 5, playShakeAction = { {} },
           playPauseAction = { {} }, playTimeLineAction = { {} }, playRotationAction = { { lookAtTR = "ActionHero|hit" } },
           netBattleEventData = { round = 1 } }, { hero[11] }))");
  // The value 5 for playDanceAction raises no error here, although the same value for
  // playEffectsAction does: a key that names nothing is not even checked for a table.
  EXPECT_EQ(Items(21).itemCount(), 0u);
  StepTenths(2);
  // The tip's faulty parent is noticed when the tip starts, inside a frame where no script is
  // calling, so the error goes to the console.
  console.ExpectError("needs a kind and a key");
  EXPECT_EQ(Items(11).itemCount(), 0u);
}

TEST_F(BattleReportTest, AnOutOfRangeRelatedHeroFallsBackToTheFirstOrGivesTheEffectUp) {
  Stage();
  Lua(R"(
    local function fire(node) return { duration = 1000, assetBundlePath = "effects/Fireball", effectReferTo = node } end
    hero[11]:PlayActionBeginWithTargetHero({ playEffectsAction = { fire("RelatedHero|hit|3"), fire("RelatedHero|hit|3|0"),
      fire("RelatedHero|hit|1"), fire("RelatedHeroTeam|center"), fire("SceneCamera|any") } }, { hero[21], hero[22] }))");
  StepTenths(1);
  std::vector<std::string> places;
  for (const auto* effect : ItemsOf<ActionRunnerItemEffect>(11)) {
    // An effect that was given up keeps its item in the list, but without an object, so the object
    // has to be tested first.
    places.push_back(effect->EffectGo ? effect->EffectGo->transform().parent()->path() : "none");
  }
  // Indexes count from 0, so "|1" is the second of the two related heroes. Index 3 is out of
  // range: the first effect falls back to the first hero, while the second, which ends in "|0",
  // shows nothing. The last two refer to the center of the related hero's team and to the scene's
  // camera.
  EXPECT_THAT(places, ElementsAre("Battle/EnemyFormation/Enemy1Node/Knight/Knight/Body", "none",
                                  "Battle/EnemyFormation/Enemy2Node/Knight/Knight/Body", "Battle/2_center",
                                  "SceneCamera_HeroBattle"));
}

TEST_F(BattleReportTest, EffectsFlyStraightInJumpsAndInCurvesToWhereTheTargetStoodAtThePush) {
  Stage();
  Lua(R"(
    local function fly(flight, args)
      return { duration = 800, assetBundlePath = "effects/Fireball", effectReferTo = "ActionHero|fire", [flight] = args }
    end
    hero[11]:PlayActionBeginWithTargetHero({ playEffectsAction = {
      fly("moveArgs", { moveTarget = "RelatedHero|hit", flyTime = 300 }),
      fly("jumpArgs", { jumpTarget = "RelatedHero|hit", jumpPower = 2 }),
      fly("bezierArgs", { bezierTarget = "RelatedHero|hit", bezierPower = -3 }),
      { duration = 800, assetBundlePath = "effects/Fireball", effectParent = "Global|2_center",
        bezierArgs = { bezierTarget = "RelatedHero|hit" } } } }, { hero[21] }))");
  // The target moves far away after the push, so an effect that followed it would head for x = 40.
  // All of them must still end at (4, 1, 2), where the target's node was.
  hero(21).transform().SetPosition({40, 0, 0});
  StepTenths(1);
  const auto effects = ItemsOf<ActionRunnerItemEffect>(11);
  const auto at = [&](size_t index) { return effects[index]->EffectGo->transform().position(); };
  // After 100 ms the straight flight is between the hand and the target. Its flyTime is 300 ms, so
  // two frames later it has arrived, although the effect itself lasts 800 ms.
  EXPECT_GT(at(0).x, -3.4f);
  EXPECT_LT(at(0).x, 3.9f);
  StepTenths(2);
  EXPECT_THAT(at(0), IsNear(Vector3(4, 1, 2), 1e-3));
  // At 300 of 800 ms the jump is above the target's height of 1, and the curve bends sideways,
  // away from the target's z of 2.
  EXPECT_GT(at(1).y, 1.5f);
  EXPECT_GT(std::abs(at(2).z - 2), 0.5f);
  // Without a node to refer to, the curve starts where the effect was put.
  EXPECT_GT(at(3).x, 3.99f);
  // Eight frames make 800 ms, the whole flight of the jump and the curves. The straight flight
  // arrived long before and has to stay where it landed.
  StepTenths(5);
  for (size_t index = 1; index < 4; ++index) EXPECT_THAT(at(index), IsNear(Vector3(4, 1, 2), 1e-3)) << index;
  EXPECT_THAT(at(0), IsNear(Vector3(4, 1, 2), 1e-3));
}

TEST_F(BattleReportTest, AJumpWhoseConfigLeavesOutItsPowerAndCountJumpsAsTheConfigsDescriptionSays) {
  Stage();
  Lua(R"(
    local function jump(args)
      args.jumpTarget = "RelatedHero|hit"
      return { duration = 800, assetBundlePath = "effects/Fireball", effectReferTo = "ActionHero|fire", jumpArgs = args }
    end
    hero[11]:PlayActionBeginWithTargetHero({ playEffectsAction = {
      jump({}), jump({ jumpPower = 1.5, jumpTimes = 1 }), jump({ jumpPower = 0, jumpTimes = 1 }) } }, { hero[21] }))");
  // Four frames are 400 of 800 ms, about the middle of the flight, where the heights of the jumps
  // differ most.
  StepTenths(4);
  const auto effects = ItemsOf<ActionRunnerItemEffect>(11);
  ASSERT_EQ(effects.size(), 3u);
  const auto at = [&](size_t index) { return effects[index]->EffectGo->transform().position(); };
  // A jump without settings has to match power 1.5 with one jump. The third effect, with power 0,
  // shows that an absent power is not read as 0: it stays more than 0.5 lower.
  EXPECT_THAT(at(0), IsNear(at(1), 1e-4));
  EXPECT_GT(at(0).y - at(2).y, 0.5f);
}

TEST_F(BattleReportTest, DamageNumbersSplitChooseTheirObjectAndFillTheBars) {
  Stage();
  Lua(R"(
    local tips = { { startTime = 100, duration = 600, times = 3 } }
    hero[21]:PlayDmageTips(event({ playDmageTipsAction = tips }, { Delta = -100 }))
    hero[22]:PlayDmageTips(event({ playDmageTipsAction = { { times = 4 } } }, { Delta = -50 })))");
  std::vector<std::string> spread;
  for (const auto* number : ItemsOf<ActionRunnerItemDmageTips>(21)) {
    spread.push_back(fmt::format("{}@{}-{}", number->value(), number->StartActionTime, number->EndActionTime));
  }
  // -100 in three parts gives -33 each, and the remainder is dropped. The first part starts at
  // 100, the last at 100 + 600 = 700 and the middle one at 400, and each shows for 1000 ms. The
  // list holds the last part first.
  EXPECT_THAT(spread, ElementsAre("-33@700-1700", "-33@400-1400", "-33@100-1100"));
  // -50 in four parts is -12.5 each, cut toward zero to -12.
  EXPECT_EQ(ItemsOf<ActionRunnerItemDmageTips>(22).front()->value(), -12);
  EXPECT_EQ(ItemsOf<ActionRunnerItemDmageTips>(22).size(), 4u);

  // Each hero gets one number with other flags, so that each can be looked up by its hero: a heal
  // on 23, a dodge on 24, a critical hit on 25, a critical hit that is also a dodge on 14, and a
  // parry flag on 15.
  Lua(R"(
    hero[23].HP, hero[24].HP, hero[25].MaxHP = 900, 500, 0
    local number = { playDmageTipsAction = { {} } }
    hero[23]:PlayDmageTips(event(number, { Delta = 250 }))
    hero[24]:PlayDmageTips(event(number, { Delta = -70, IsDod = true }))
    hero[25]:PlayDmageTips(event(number, { Delta = -70, IsCri = true }))
    hero[14]:PlayDmageTips(event(number, { Delta = -70, IsCri = true, IsDod = true }))
    hero[15]:PlayDmageTips(event(number, { Delta = -5, IsPar = true })))");
  StepTenths(1);
  const auto shows = [&](int id) {
    const auto* number = ItemsOf<ActionRunnerItemDmageTips>(id).front();
    const ImageNumber* digits = number->tip()->GetComponent<ImageNumber>();
    return number->tip()->name() + " " + (digits ? std::to_string(digits->value()) : "-");
  };
  // Digits show the amount without its sign. A miss has no digits at all, and where a hit is both
  // critical and a dodge the critical one wins.
  EXPECT_EQ(shows(23), "HealInfo 250");
  EXPECT_EQ(shows(24), "MissInfo -");
  EXPECT_EQ(shows(25), "CritHitInfo 70");
  EXPECT_EQ(shows(15), "ParHitInfo 5");
  EXPECT_EQ(shows(14), "CritHitInfo 70");
  // A dodge leaves the bars alone, and a hero without a maximum shows an empty bar.
  EXPECT_EQ(Lua<std::string>("return fill(24)"), "1.00/1.00");
  EXPECT_EQ(Lua<std::string>("return string.format('%.2f %.2f', hero[23].HPSlider.fillAmount, "
                             "hero[25].HPSlider.fillAmount)"),
            "0.90 0.00");

  // A pause elsewhere takes both critical numbers back at once, and their end gives nothing back a second time.
  const size_t critical = manager().PoolCount("icon/billboardbuttons/crithitinfo");
  Lua("hero[11]:PlayActionBeginWithTargetHero({ playPauseAction = { {} } }, {})");
  StepTenths(1);
  EXPECT_FALSE(ItemsOf<ActionRunnerItemDmageTips>(25).front()->tip());
  EXPECT_EQ(manager().PoolCount("icon/billboardbuttons/crithitinfo"), critical + 2);
  StepTenths(20);
  EXPECT_EQ(manager().PoolCount("icon/billboardbuttons/crithitinfo"), critical + 2);
  EXPECT_EQ(Items(25).itemCount(), 0u);

  // A pause runs after the other items of its frame, so a number that its caster shows in that frame goes back at once.
  Lua(R"(hero[11]:PlayActionBeginWithTargetHero({ playPauseAction = { {} } }, {})
         hero[11]:PlayDmageTips(event({ playDmageTipsAction = { {} } }, { Delta = -70 })))");
  StepTenths(1);
  ASSERT_EQ(ItemsOf<ActionRunnerItemDmageTips>(11).size(), 1u);
  // The item is still at work though its object has gone back to the pool, so an item without a
  // tip is not an ended one.
  EXPECT_TRUE(ItemsOf<ActionRunnerItemDmageTips>(11).front()->IsProcessingAction);
  EXPECT_FALSE(ItemsOf<ActionRunnerItemDmageTips>(11).front()->tip());
}

TEST_F(BattleReportTest, TextTipsOfOneHeroFollowEachOther) {
  Stage();
  Lua(R"(
    tip = { duration = 1000, assetBundlePath = "BattleEffectName", tipsParent = "ActionHero|head",
            tipsColor = "#ff0000", localizationID = "skill_fire" }
    for _ = 1, 3 do hero[21]:PlayAttrChangeTips({ playValueChangeAction = { tip } }, hero[11]) end)");
  std::vector<float> starts;
  for (const auto* each : ItemsOf<ActionRunnerItemTextTips>(21)) starts.push_back(each->StartActionTime);
  // The tips were pushed in the same moment, and each starts 400 ms after the one before it, so
  // they don't cover each other.
  EXPECT_THAT(starts, ElementsAre(0, 400, 800));
  StepTenths(12);
  Lua("hero[21]:PlayAttrChangeTips({ playValueChangeAction = { tip } }, hero[11])");
  // Twelve frames bring the clock to 1200. The first tip ended at 1000, and the two that run until
  // 1400 and 1800 are left. The new tip waits 2 times 400 ms, so it starts at 2000 and not at 400
  // ms after the last start.
  EXPECT_EQ(ItemsOf<ActionRunnerItemTextTips>(21).back()->StartActionTime, manager().BattleTime + 800);
  const auto* shown = ItemsOf<ActionRunnerItemTextTips>(21).front();
  EXPECT_EQ(shown->tip()->GetComponentInChildren<Text>()->text(), "<color=#ff0000>火球</color>");

  // The files' bare default colour is read behind "#"; a colour that the text cannot read leaves the tag out rather
  // than showing it.
  Lua("tip.tipsColor = 'FFFFFF' hero[22]:PlayAttrChangeTips({ playValueChangeAction = { tip } }, hero[11])");
  Lua("tip.tipsColor = 'warm' hero[23]:PlayAttrChangeTips({ playValueChangeAction = { tip } }, hero[11])");
  StepTenths(1);
  EXPECT_EQ(ItemsOf<ActionRunnerItemTextTips>(22).front()->tip()->GetComponentInChildren<Text>()->text(),
            "<color=#FFFFFF>火球</color>");
  EXPECT_EQ(ItemsOf<ActionRunnerItemTextTips>(23).front()->tip()->GetComponentInChildren<Text>()->text(), "火球");
}

TEST_F(BattleReportTest, OutlinesAndSkillPausesMoveTheHerosRenderersBetweenBands) {
  Stage();
  // Integer division drops the last four digits and leaves the band: a queue of 12345 lies in band
  // 10000. The rest, 2345 here, is the renderer's own order within the band, which `own` keeps for
  // the check at the end.
  const auto queue = [&] { return hero(11).renderers().front()->material()->renderQueue() / 10000 * 10000; };
  const int own = hero(11).renderers().front()->material()->renderQueue() % 10000;
  EXPECT_EQ(queue(), 10000);
  Lua("hero[11]:ChangeHeroOutLine('white', true)");
  EXPECT_EQ(queue(), 20000);
  Lua("hero[11]:ChangeHeroOutLine('red', true)");
  EXPECT_EQ(queue(), 10000);
  Lua(R"(hero[11]:PlayActionBeginWithTargetHero({ playPauseAction = { { duration = 500 } },
           playOutLineAction = { { startTime = 120, duration = 100, outlineColor = "green" } } }, {}))");
  // The clock goes 100, 110, 120, 130, because the pause slows it after the first frame. The
  // outline that starts at 120 is therefore on, and its band 20000 adds to the pause's 100000.
  StepTenths(4);
  EXPECT_EQ(queue(), 120000);
  Lua("hero[11]:ChangeHeroOutLine('white', false)");
  // Switching the outline off during the pause takes away its band and leaves the pause's 100000.
  // The end of the pause brings the hero back to 10000, where it began.
  EXPECT_EQ(queue(), 100000);
  StepTenths(4);
  EXPECT_EQ(queue(), 10000);
  EXPECT_EQ(hero(11).renderers().front()->material()->renderQueue() % 10000, own);
}

TEST_F(BattleReportTest, HeroesComeFromTheirModelsAndNameTheirNodesThroughTheScriptsTable) {
  Stage();
  EXPECT_EQ(hero(23).transform().parent()->name(), "Enemy3Node");
  EXPECT_EQ(Lua<std::string>("return hero[14].ModelName .. ' ' .. hero[14].ID .. ' ' .. tostring(hero[14].IsDead)"),
            "Knight 14 false");
  // Counts the knights shown, so that a refused CreateHero that left a model behind would be
  // noticed.
  const auto count = [&] { return Shown("Knight") + Shown("Knight_battle"); };
  const int knights = count();
  EXPECT_THAT(LuaError("manager:CreateHero({ ID = 11 }, 11, 'Knight')"), HasSubstr("battle id 11"));
  EXPECT_THAT(LuaError("manager:CreateHero({ ID = 31 }, 31, 'Nobody')"), HasSubstr("Nobody"));
  // The unknown model also logs errors, which are taken here so that they don't count as
  // unexpected ones.
  EXPECT_GE(console.TakeErrors("nobody"), 1);
  // A hero table that can not be read is refused before a model is loaded.
  EXPECT_THAT(LuaError("manager:CreateHero({ Team = 'red' }, 32, 'Knight')"), HasSubstr("Team"));
  EXPECT_THAT(LuaError("manager:CreateHero(nil, 33, 'Knight')"), HasSubstr("hero table"));
  EXPECT_EQ(count(), knights);

  // The first call ties the key "fire" to the node Shield on hero 11, and the effect below that
  // refers to "ActionHero|fire" then hangs there. A node that the model does not have gives nil
  // and no error.
  Lua(R"(
    hero[11].HeroType = 7
    note(hero[11]:GetBindingNodeOnHero("fire", "Shield").name, hero[12]:GetBindingNodeOnHero("tail", "Tail")))");
  EXPECT_THAT(TakeNotes(), ElementsAre("Shield nil"));
  Lua(R"(hero[11]:PlayActionBeginWithTargetHero({ playEffectsAction = { { assetBundlePath = "effects/Fireball",
           duration = 100, effectReferTo = "ActionHero|fire" } } }, {}))");
  StepTenths(1);
  EXPECT_EQ(ItemsOf<ActionRunnerItemEffect>(11).front()->EffectGo->transform().parent()->name(), "Shield");

  // The pool hands out what came back, and copies its first entry while that is all it has.
  bool fromPool = true;
  const Ref<SceneObject> first = manager().GetInstanceFromPool("character/effects/fireball", fromPool);
  // The flag tells a fresh copy from a returned object. The pool holds a single entry at this
  // point, which it keeps as the source, so the first request gets a copy.
  EXPECT_FALSE(fromPool);
  manager().RecycleInstanceToPool("character/effects/fireball", first, true);
  EXPECT_EQ(manager().GetInstanceFromPool("character/effects/fireball", fromPool), first);
  EXPECT_TRUE(fromPool);
  // A recycled object comes out switched off, so its next user has to switch it on.
  EXPECT_FALSE(first->activeSelf());
  EXPECT_FALSE(manager().GetInstanceFromPool("character/effects/smoke", fromPool));
  console.ExpectError("can not load character/effects/smoke");
  console.ExpectError("can not find object smoke");
}

TEST_F(BattleReportTest, SoundsLastAsLongAsTheirClipPartsShowAndHeroesTurn) {
  WriteAsset("Bundles/music/battle/Clang.wav", ToneWav(440, 1.2341f));
  Stage();
  Lua(R"(
    hero[11]:PlayActionBeginWithTargetHero({
      playAudioAction = { { audioClipName = "Clang", duration = 100 } },
      playActiveAction = { { childName = "Orc/Shield", duration = 300 } },
      playRotationAction = { { lookAtTR = "RelatedHero|hit", duration = 200 } } }, { hero[21] })
    hero[12]:PlayActionBeginWithTargetHero({
      playRotationAction = { { lookAtVector = { x = 0, y = 90, z = 0 }, duration = 200 } } }, {}))");
  // The event names the part "Orc/Shield", yet the shield of the Knight model is the one that
  // shows, so the first part of that path does not have to match the model.
  const Transform& shield = *hero(11).transform().Find("Knight/Shield");
  StepTenths(1);
  const auto* sound = ItemsOf<ActionRunnerItemAudio>(11).front();
  // The clip lasts 1234.1 ms, which is rounded up to 1235. The 100 ms in the event do not count.
  EXPECT_EQ(sound->EndActionTime - sound->StartActionTime, 1235);
  EXPECT_TRUE(shield.object().activeSelf());
  // The clock now reads 400, past the shield's 300 ms and the turns' 200 ms. The shield hides
  // again, but the heroes keep the direction they turned to.
  StepTenths(3);
  EXPECT_FALSE(shield.object().activeSelf());
  // The first knight faces the enemy across the field, the second its given turn.
  EXPECT_THAT(hero(11).transform().forward(), IsNear(kRight, 1e-3));
  EXPECT_THAT(hero(12).transform().forward(), IsNear(kRight, 1e-3));
  EXPECT_TRUE(Lua<bool>("return AudioController.instance.battleSoundPlayerList[1].isPlaying"));
  // The sound would last until 1235, so it is still playing at 400, and the skip has to stop it at
  // once.
  Lua("hero[11]:OnSkipBattle()");
  EXPECT_FALSE(Lua<bool>("return AudioController.instance.battleSoundPlayerList[1].isPlaying"));
}

}  // namespace
}  // namespace orbis
