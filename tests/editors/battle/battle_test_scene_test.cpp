/*
 * Runs the battle test scene in a live engine and checks its status line, hero labels, positions
 * on screen and Lua side. The main fixture opens the scene and waits for its Lua battle
 * controller, so the tests can press the scene's buttons or hand it a battle description at once.
 * Battles run in engine time, which the tests advance by fixed spans before they look. Two further
 * fixtures check the loading of a data asset and the scene's restraint when a root is already
 * there.
 */
#include "editors/battle/battle_test_scene.h"
#include "battle/timeline/player/hero_battle_controller.h"
#include "core/lua/lua_host.h"
#include "engine/assets/scene_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text/text.h"
#include "engine/render/camera.h"
#include "support/content_test.h"
#include "support/game_test.h"
#include "support/player.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

using testing::HasSubstr;

/// The sample's battle test scene, started on its own as a developer does.
class BattleTestSceneTest : public ContentTest {
 protected:
  BattleTestSceneTest() {
    OpenSampleScene("BattleTest", {1600, 900});
    // `scene()` is null until the scene has loaded, and the Lua controller appears later still, so
    // both are polled.
    StepUntil([this] { return scene() && scene()->luaBattleController(); });
    Step(2);
  }
  void TearDown() override { StopEngine(); }

  static HeroBattleSceneTest* scene() {
    SceneObject* battle = SceneObject::Find("Battle");
    return battle ? battle->GetComponent<HeroBattleSceneTest>() : nullptr;
  }
  // Points the fixture at the VM of the running host, so that checks read the globals that the
  // scene's scripts use.
  LuaVM& lua() override { return LuaHost::Require().lua(); }
  // A missing object and one without text both read as an empty string, so tests that expect an
  // empty label do not tell these apart.
  static std::string TextOf(std::string_view name) {
    SceneObject* found = SceneObject::Find(name);
    Text* text = found ? found->GetComponentInChildren<Text>() : nullptr;
    return text ? text->text() : "";
  }
  void Click(std::string_view name) {
    Step();
    const Transform& element = Ref(SceneObject::Find(name))->transform();
    const RectTransform& rect = *RectTransform::Of(const_cast<Transform*>(&element));
    const Vector3 point = rect.TransformPoint({rect.rect().center(), 0});
    // The element must sit under a canvas that has an event camera, as the buttons of this scene
    // do.
    const Vector2 at = Canvas::Above(const_cast<Transform*>(&element))->eventCamera()->WorldToScreenPoint(point);
    Input::current().MovePointer(MousePointerId(PointerButton::Left), at);
    player.Click(at);
  }

  Player player{[this] { Step(); }};
};

TEST_F(BattleTestSceneTest, TheSlotsHeroesJoinTheBattleAndTheScriptsPlayTheDescriptionRoundByRound) {
  const HeroBattleController& battle = *scene()->battleController();
  // The first digit is the side and the second the place: 11 and 12 are ours, and 21 is the
  // enemy's number 1. Place 22 has no hero in this scene.
  for (const int id : {11, 12, 21}) EXPECT_TRUE(battle.GetHero(id)) << id;
  EXPECT_FALSE(battle.GetHero(22));
  EXPECT_EQ(TextOf("BattleStatus"), "点击“载入战斗”，再点击“开始战斗”");

  Click("LoadButton");
  EXPECT_EQ(TextOf("BattleStatus"), "已载入：3 位英雄，5 个回合");
  EXPECT_EQ(TextOf("Label21"), "敌方1号 1700");
  Click("RunButton");
  // One second reaches the second round, while the attacks are still running. Three more seconds
  // are enough for the five rounds to finish.
  StepFor(1);
  EXPECT_THAT(TextOf("BattleStatus"), HasSubstr("攻击"));
  // The tool speaks Chinese, and so does the game's bar within it.
  EXPECT_EQ(TextOf("RoundTxt"), "第 2 回合");
  StepFor(3);
  EXPECT_EQ(TextOf("BattleStatus"), "我方获胜");
  EXPECT_EQ(TextOf("Label21"), "敌方1号 0");
  // The game's own battle interface is removed when the battle ends, before the clear button is
  // pressed.
  EXPECT_FALSE(SceneObject::Find("UIPveBattle"));
  Click("ClearButton");
  EXPECT_EQ(TextOf("BattleStatus"), "已清除");
}

/// The screen height of a point of the world, or of an interface element's top or bottom edge.
float ScreenY(const Transform& element, bool top) {
  const RectTransform& rect = *RectTransform::Of(const_cast<Transform*>(&element));
  // The rectangle's `y` is its bottom edge and `yMax` its top. The horizontal centre serves for
  // both, as the result is a height.
  const Vector3 point = rect.TransformPoint({rect.rect().center().x, top ? rect.rect().yMax() : rect.rect().y, 0});
  const Camera* camera = Canvas::Above(const_cast<Transform*>(&element))->eventCamera();
  return camera ? camera->WorldToScreenPoint(point).y : point.y;
}
// For points in the world, which are seen through the scene camera and not through a canvas's
// camera.
float ScreenY(Vector3 point) {
  return SceneObject::Find("SceneCamera")->GetComponent<Camera>()->WorldToScreenPoint(point).y;
}

TEST_F(BattleTestSceneTest, TheGamesBarKeepsBelowTheEditorsTheDeadFallAndClearTakesTheBattleAway) {
  const auto head = [](std::string_view hero) {
    return SceneObject::Find(hero)->transform().Find("Body/Head")->position();
  };
  // Measured before the battle, while the archer stands, as the height that the fall and the
  // recovery are compared with.
  const float standing = head("Archer").y;
  Click("LoadButton");
  Click("RunButton");
  StepFor(1);
  const Transform& bar = SceneObject::Find("BattleTestCanvas")->transform().Find("Bar")->object().transform();
  const Transform& hud = *Ref(SceneObject::Find("UIPveBattle"))->transform().Find("TopBar");
  // Screen heights grow upwards, so the game's bar lies below when its top is no higher than the
  // editor bar's bottom. Half a pixel is allowed for rounding.
  EXPECT_LE(ScreenY(hud, true), ScreenY(bar, false) + 0.5f);

  // The archer's hit points end at 0 in the last round.
  StepFor(3);
  EXPECT_EQ(TextOf("BattleStatus"), "我方获胜");
  // A head below half its standing height means that the archer lies down. The knight survives and
  // must not have moved.
  EXPECT_LT(head("Archer").y, standing / 2);
  EXPECT_NEAR(head("Knight").y, standing, 0.01);

  Click("ClearButton");
  EXPECT_EQ(TextOf("BattleStatus"), "已清除");
  for (const char* label : {"Label11", "Label12", "Label21"}) EXPECT_EQ(TextOf(label), "") << label;
  // Clearing also stands the fallen hero up again, so that the next battle starts from the same
  // pose.
  EXPECT_NEAR(head("Archer").y, standing, 0.01);
  EXPECT_FALSE(SceneObject::Find("UIPveBattle"));
}

TEST_F(BattleTestSceneTest, EveryLabelSitsAsHighOverItsHeroAsTheOthers) {
  std::vector<float> gaps;
  for (const auto& [label, hero] : {std::pair("Label11", "Knight"), {"Label12", "Mage"}, {"Label21", "Archer"}}) {
    const Vector3 top = SceneObject::Find(hero)->transform().Find(fmt::format("{}Head", hero))->position();
    // The distance in pixels from the top of the hero to its label, positive when the label is
    // above.
    gaps.push_back(ScreenY(SceneObject::Find(label)->transform().position()) - ScreenY(top));
  }
  EXPECT_GT(*std::min_element(gaps.begin(), gaps.end()), 0);
  // The heroes stand at different depths, so a fixed offset in the world would give unequal gaps;
  // they may differ by less than 15 pixels.
  EXPECT_LT(*std::max_element(gaps.begin(), gaps.end()) - *std::min_element(gaps.begin(), gaps.end()), 15);

  // Just over the head rather than far above it, and as large on screen for a hero further back.
  std::vector<float> heights;
  for (const auto& [label, hero] : {std::pair("Label11", "Knight"), {"Label12", "Mage"}, {"Label21", "Archer"}}) {
    // The head's position is raised by 0.25 units to reach about the top of the head.
    const Vector3 crown = SceneObject::Find(hero)->transform().Find("Body/Head")->position() + Vector3(0, 0.25f, 0);
    const Transform& text = *SceneObject::Find(label)->transform().Find("Text");
    const RectTransform& rect = *RectTransform::Of(const_cast<Transform*>(&text));
    const float top = ScreenY(rect.TransformPoint({0, rect.rect().yMax(), 0}));
    const float bottom = ScreenY(rect.TransformPoint({0, rect.rect().y, 0}));
    // 7 percent of the window's height of 900 is 63 pixels, the most that a label may stand above
    // the crown.
    EXPECT_LT(ScreenY(text.position()) - ScreenY(crown), 0.07f * 900) << label;
    heights.push_back(top - bottom);
  }
  // The largest label may exceed the smallest by less than 3 percent: beside one of 20 pixels,
  // another must stay under 20.6.
  EXPECT_LT(*std::max_element(heights.begin(), heights.end()) / *std::min_element(heights.begin(), heights.end()),
            1.03f);
}

TEST_F(BattleTestSceneTest, ADescriptionFromARequestIsReadAsDataAndNeverRunInTheGamesState) {
  // The description is an expression that would set a global on its way to the table. The table's
  // `winner = 2` must arrive while that global stays unset in the game's state.
  scene()->RunRequestBattle(
      R"((function() HeroBattleHacked = true return { heroes = {}, rounds = {}, winner = 2 } end)())");
  StepFor(0.5);
  EXPECT_TRUE(Lua<bool>("return HeroBattleHacked == nil"));
  EXPECT_EQ(TextOf("BattleStatus"), "敌方获胜");

  // One that does not read gives no table, and the battle still runs, on what it had.
  scene()->RunRequestBattle("os.exit(1)");
  console.ExpectError("the battle description cannot be read");
  StepFor(0.5);
  // The battle before left `winner = 2` behind, so the unreadable description ends with the same
  // result.
  EXPECT_EQ(TextOf("BattleStatus"), "敌方获胜");
}

TEST_F(BattleTestSceneTest, ATesterKeepsWhatItTookFromTheSameTableAndLetsGoOfItForNone) {
  // The function is taken from the table when the table is assigned. Assigning the same table
  // again does not read it anew, so the changed function is not picked up and "first" is heard.
  // After nil the last call reaches nothing, which leaves one entry in `said`.
  Lua(R"(
    said = {}
    tester = { DoIdle = function() said[#said + 1] = "first" end }
    slot = Engine.SceneObject.Find("A1"):GetComponent(HeroTester)
    slot.luaTable = tester
    tester.DoIdle = function() said[#said + 1] = "second" end
    slot.luaTable = tester
    slot:DoIdle()
    slot.luaTable = nil
    slot:DoIdle())");
  EXPECT_EQ(Lua<std::vector<std::string>>("return said"), std::vector<std::string>{"first"});
  // `tester` was written without this field, so the assignment has put it there.
  EXPECT_TRUE(Lua<bool>("return type(tester.test_action) == 'table'"));
}

using HeroTestDataTest = ContentTest;

TEST_F(HeroTestDataTest, ADataAssetKeepsTheActionsItWasWrittenWith) {
  WriteAsset("Bundles/test/KnightTest.json", R"({"type": "HeroTestData", "name": "Knight", "actions": [
    {"_actionName": "Attack", "_skillID": 1001, "_startTime": 200},
    {"_actionName": "Skill", "_skillID": 1006, "_index": 2}]})");
  const Ref<HeroTestData> data = LoadAsset<HeroTestData>("test/KnightTest");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name, "Knight");
  // Both actions arrive in file order, and keys such as `_skillID` fill fields with other names,
  // such as `skill_id`.
  ASSERT_EQ(data->actions.size(), 2u);
  EXPECT_EQ(data->actions[0].actionName, "Attack");
  EXPECT_EQ(data->actions[0].skill_id, 1001);
  EXPECT_EQ(data->actions[0].start_time, 200);
  EXPECT_EQ(data->actions[1].actionName, "Skill");
  EXPECT_EQ(data->actions[1].index, 2);
}

/// A root that is there before the scene.
class BattleTestUnderARootTest : public GameTest {};

TEST_F(BattleTestUnderARootTest, StartedWhereARootIsAlreadyTheSceneBindsNothingAndCallsNoScript) {
  const Path sample = SampleFolder() / "Assets";
  for (const auto& file : std::filesystem::recursive_directory_iterator(sample / "Resources/Editor")) {
    // The path relative to Assets is kept, so each file lands in the same folder of the test
    // project.
    if (file.is_regular_file()) WriteAsset(file.path().lexically_relative(sample).string(), ReadFile(file.path()));
  }
  for (const char* file : {"Scenes/BattleTest.json", "Resources/GuideHeroBattleReport.txt"}) {
    WriteAsset(file, ReadFile(sample / file));
  }
  Boot(R"(HeroBattlePlayer = { Show = function() note("Show") end })");
  // Added to what is running, so the root from `Boot` is still there when the scene starts.
  SceneManager::LoadScene("BattleTest", LoadSceneMode::Additive);
  Step(5);
  HeroBattleSceneTest& test = *SceneObject::Find("Battle")->GetComponent<HeroBattleSceneTest>();
  EXPECT_FALSE(test.luaBattleController());
  EXPECT_FALSE(test.battleController()->GetHero(11));
  EXPECT_THAT(TakeNotes(), testing::IsEmpty());
}

}  // namespace
}  // namespace orbis
