/*
 * Checks how the value of a hit is split into pieces, and how clips apply these to the heroes' HP
 * and show them as labels. The first test calls SplitHit alone; the others stage a battle, start
 * attacks from Lua and compare HP, labels and running actions frame by frame. Numbers do not load
 * the label panel themselves, so a test that looks for labels calls panel() before it attacks.
 * Several tests also cut an action short, to see that its remaining pieces still count and that it
 * leaves nothing behind.
 */
#include <set>

#include "battle/timeline/event_clips/hit_pieces.h"
#include "battle_test.h"
#include "engine/canvas/text/text.h"
#include "engine/tween/tween.h"
#include "ui/image/image_number.h"
#include "ui/panels/ui_base.h"
#include "ui/text/localization_tool.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(SplitHitTest, PiecesKeepWithinATenthOfTheirShareAndAddUp) {
  Random random(1);
  for (const int sign : {-1, 1}) {
    std::set<int> drawn;
    // The share is 1000 / 4 = 250 and a tenth of it is 25, so the draws run from 225 to 274.
    // Multiplying by the sign lets damage and healing share these bounds.
    for (int round = 0; round < 500; ++round) drawn.insert(sign * SplitHit(sign * 1000, 4, random)[1].value);
    EXPECT_EQ(*drawn.begin(), 225);
    EXPECT_EQ(*drawn.rbegin(), 274);
  }
  constexpr int kLargest = std::numeric_limits<int>::max();
  // The last value is the smallest int, written so that the expression itself does not overflow.
  for (const int value : {0, -1, 7, kLargest, -kLargest - 1}) {
    for (const int count : {-3, 1, 2, 50, kLargest}) {
      const std::vector<HitPiece> pieces = SplitHit(value, count, random);
      // The sum is wider than the pieces, since partial sums near the limits of int could overflow
      // it.
      int64_t sum = 0;
      for (const HitPiece& piece : pieces) sum += piece.value;
      EXPECT_EQ(sum, value);
      // A time below 0 makes the first piece due on the very first frame. There must be a piece
      // even for a count of -3, or front() would be undefined.
      EXPECT_LT(pieces.front().time, 0);
      EXPECT_NEAR(pieces.back().time, count > 1 ? 0.99f : 0, 1e-3f);
    }
  }
}

class HitClipTest : public BattleTest {
 protected:
  // `selector` goes inside braces of its own, so it may be empty, which leaves the selector at its
  // defaults.
  static std::string HitClip(const std::string& selector, double duration = 1) {
    return ClipJson(0, duration, "PlayableBattleHeroPowerInfoCallAsset", R"("powerSelector": {)" + selector + "}");
  }

  // Asking for the panel loads it, which is why some tests call this and ignore the result.
  Transform& panel() { return battle->GetUIBattleHeroInfo().transform(); }

  /// Steps, and adds the numbers that have appeared to `numbers`.
  void Watch(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      for (const ImageNumber* number : panel().object().GetComponentsInChildren<ImageNumber>()) {
        // Numbers are kept by id, so one that stays up for many frames counts once. Labels show
        // amounts without a sign, so those other than "HealInfo" are counted as negative.
        numbers[number->id()] = number->name() == "HealInfo" ? number->value() : -number->value();
      }
    }
  }

  std::map<int64_t, int> numbers;
};

TEST_F(HitClipTest, EveryPieceShowsOnceAndNothingIsLeftHoweverTheActionEnds) {
  const std::string shot = R"("effectPrefab": "@effects/Spark", "fireNode": ["Caster", "hand"],
                              "hitNode": ["Target", "hand"])";
  // The clips differ in what they leave to clean up: pieces still due, a shot in flight, mounted
  // effects, a turning caster and a label with a name.
  Stage(HitClip(R"("target_type": "All", "power_times": 4)", 0.5) + "," +
        ClipJson(0, 0.5, "PlayableEffectBezierMoveAsset", shot) + "," +
        ClipJson(0, 0.5, "PlayableEffectMountAsset", shot + R"(, "multiple": true)") + "," +
        ClipJson(0, 0.5, "PlayableCasterTurnAsset", R"("targetNode": ["Target", "head"])") + "," +
        ClipJson(0, 0.5, "PlayableBattleShowEffectNameAsset"));
  LocalizationTool::SetLocalizedAsset(std::make_shared<LocalizedAsset>());
  LocalizationTool::localizedAsset()->textDict["HERO_BATTLE_BUFF_NAME_1203_1"] = "Burn";
  panel();
  // Counted after the panel has loaded, so that a rise in later rounds can only come from the
  // actions.
  const size_t references = lua().referenceCount();

  Random random(7);
  for (const char* ending :
       {"", "director:Pause()", "director:Stop()", "director.time = 0", "hero[11].object:SetActive(false)",
        "Engine.Object.Destroy(director.object)", "Engine.Object.Destroy(hero[11].object); enlist(11)"}) {
    for (const int frames : {1, 13, 29}) {
      SCOPED_TRACE(fmt::format("{} after {} frames", ending, frames));
      const int damage = random.Range(-400, 0), heal = random.Range(4, 400);
      // Starting from 500 with changes of at most 400 keeps HP between 100 and 900, clear of both
      // 0 and the maximum of 1,000.
      Lua(fmt::format(R"(hero[21].HP, hero[22].HP = 500, 500
                         attack(entry("Null", {{ hit(21, {}), hit(22, {}) }}))
                         director = hero[11]:GetNode("timeline_playing"):GetChild(0):GetComponent("Engine.PlayableDirector"))",
                      damage, heal));
      numbers.clear();
      Watch(frames);
      Lua(ending);
      Watch(1);
      // Endings that pause the action or switch off its caster are undone here so that it can
      // finish. The director may have been destroyed, so it is checked first.
      Lua("hero[11].object:SetActive(true); if Engine.Object.IsAlive(director) then director:Resume() end");
      Watch(60);

      int shown = 0;
      for (const auto& number : numbers) shown += number.second;
      // Two targets with four pieces each make 8 numbers, even if the action was cut off after one
      // frame.
      EXPECT_EQ(numbers.size(), 8u);
      EXPECT_EQ(shown, damage + heal);
      EXPECT_EQ(hero(21).HP(), 500 + damage);
      EXPECT_EQ(hero(22).HP(), 500 + heal);
      EXPECT_FALSE(hero(11).HasPlayingAction());
      EXPECT_THAT(Playing(11), IsEmpty());
      EXPECT_THAT(All("Spark"), IsEmpty());
      EXPECT_EQ(panel().childCount(), 0);
      EXPECT_EQ(Tween::KillAll(hero(11).transform()), 0);
      EXPECT_EQ(lua().referenceCount(), references);
    }
  }
}

TEST_F(HitClipTest, PiecesAreSpreadOverTheClipAndALethalHitKillsAtTheFirst) {
  // Index 1 picks the second hit, so 21 keeps its 1,000 HP. Pieces of -27 / 3 = -9 are too small
  // to vary by a tenth, which makes the HP exactly 991, 982 and 973.
  Stage(HitClip(R"("target_index": 1, "power_times": 3)"));
  Lua("local blow = hit(22, -27); blow.is_dead = true; attack(entry('Null', { hit(21, -5), blow }))");
  Step();
  EXPECT_EQ(hero(22).HP(), 991);
  EXPECT_TRUE(hero(22).isServerDead);
  EXPECT_THAT(Playing(22), ElementsAre("Dead"));
  // The middle piece is due at about 0.495 of the clip. At 60 frames a second, frame 30 is at
  // 29/60 = 0.483 and the next one at 0.5.
  Step(29);
  EXPECT_EQ(hero(22).HP(), 991);
  Step();
  EXPECT_EQ(hero(22).HP(), 982);
  StepFor(0.55);
  EXPECT_EQ(hero(22).HP(), 973);
  EXPECT_THAT(Playing(22), IsEmpty()) << "it dies only once";
  EXPECT_EQ(hero(21).HP(), 1000);
  EXPECT_FALSE(root().GetBillboardUI("UIBattleHeroInfo")) << "numbers do not load the panel";
}

TEST_F(HitClipTest, EachKindOfHitHasItsLabelOverTheTargetsHead) {
  Stage(HitClip(R"("target_type": "Team")") + "," +
        ClipJson(0.5, 0.1, "PlayableBattleShowEffectNameAsset", R"("textColor": "#ff0000")"));
  LocalizationTool::SetLocalizedAsset(std::make_shared<LocalizedAsset>());
  LocalizationTool::localizedAsset()->textDict["HERO_BATTLE_BUFF_NAME_1203_1"] = "Burn";
  panel();
  // A miss wins over a critical hit, and a damage of 0 still gets a label. The last two hits get
  // no number: there is no hero 29, and the other is not marked as damage.
  Lua(R"(local miss, crit = hit(21, 0), hit(21, -9)
         miss.is_miss, miss.is_crit, crit.is_crit = true, true, true
         attack(entry("Null", { miss, crit, hit(21, 0), hit(25, 3), hit(29, -1), { target_id = 21, value = -1 } })))");
  Step();
  std::vector<std::string> labels;
  for (const Transform* label : panel().children()) labels.push_back(label->name());
  ASSERT_THAT(labels, ElementsAre("MissInfo", "CritHitInfo", "HitInfo", "HealInfo"));
  EXPECT_THAT(panel().GetChild(3).position(), IsNear(Vector3(10, 2, 5), 0.01f));
  StepFor(0.45);
  EXPECT_EQ(panel().childCount(), 0);
  StepFor(0.4);
  // The name appears for each of the five hits whose target exists, including the one that is not
  // marked as damage.
  ASSERT_EQ(panel().childCount(), 5);
  EXPECT_EQ(panel().object().GetComponentInChildren<Text>()->text(), "Burn");
  EXPECT_EQ(panel().object().GetComponentInChildren<Text>()->color(), (Color{1, 0, 0, 1}));
}

TEST_F(HitClipTest, AHitSetsOffEntriesAndChildrenButAnEffectNeverItself) {
  for (const char* name : {"Cut", "Burn", "Ember"}) WriteEffect(name, HitClip(""));
  // No hit has index 9, so the attack's own clip changes no HP and the losses below come from the
  // effects that it sets off.
  Stage(ClipJson(0, 1, "PlayableBattleHeroPowerInfoCallAsset", R"("powerSelector": {"target_index": 9})"));
  Lua(R"(local burn = entry("Burn", { hit(22, -20) })
         burn.children = { entry("Ember", { hit(25, -3) }) }
         attack(entry("Cut", { hit(21, -100) }), entry("Null"), burn, { caster_id = 19, effect_name = "Cut" }))");
  Step(5);
  // "Cut" is listed once although its own clip has a hit too, and the entry of caster 19, who does
  // not exist, starts nothing.
  EXPECT_THAT(Playing(11), ElementsAre("Attack", "Cut", "Burn", "Ember"));
  EXPECT_THAT((std::vector{hero(21).HP(), hero(22).HP(), hero(25).HP()}), ElementsAre(900, 980, 997));
  console.ExpectError("can not find Null effect");
}

TEST_F(HitClipTest, TheBattleOrTheWholeGameMayEndInTheMiddleOfALethalHit) {
  Stage(HitClip(R"("power_times": 5)"));
  panel();
  // Copied before the attack, so the second battle has no action under way when the first is
  // destroyed.
  const Ref<SceneObject> second = Instantiate(battle->object());
  Lua("local blow = hit(21, -1000); blow.is_dead = true; attack(entry('Null', { blow }))");
  Step();
  // Only the first of five pieces has landed, so the battle goes while four are still due.
  Destroy(battle->object());
  Step();

  lua().globals().Set("battle", second->GetComponent<HeroBattleController>());
  // Enlisting again replaces `hero[11]`, which `attack` uses and which still refers to the
  // destroyed battle.
  Lua("enlist(11); enlist(21); attack(entry('Null', { hit(21, -1000) }))");
  Step();
  StopEngine();
}

}  // namespace
}  // namespace orbis
