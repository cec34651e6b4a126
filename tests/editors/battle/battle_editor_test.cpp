/*
 * Drives the sample's battle editor with simulated clicks, typing and file choices, then checks
 * what it shows, logs, stores and sends. Most tests open the scene against a local HTTP server or
 * none, wait until the controller has finished loading, and reach the picker and its hero places
 * through that controller. The battle helpers compare request and error counts, so a test can tell
 * a new request from an earlier one. The last test instead adds the editor to a running game with
 * one data table removed.
 */
#include "editors/battle/hero_battle_editor_controller.h"
#include "editors/battle/ui_select_hero.h"
#include "engine/assets/scene_manager.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/text/text.h"
#include "engine/render/camera.h"
#include "server/sample_server.h"
#include "support/content_test.h"
#include "support/game_test.h"
#include "support/player.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"
#include "support/test_http_server.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The sample's battle editor in a landscape window, against a battle server at `serverUrl`.
class BattleEditorTest : public ContentTest {
 protected:
  // Has to come before the other helpers, because they dereference the controller that exists once
  // the scene has loaded. Loading spans several frames, so this waits for `FinishLoading` and then
  // steps twice more.
  void Open(const std::string& serverUrl) {
    OpenSampleScene("BattleEditor", {1600, 900}, serverUrl);
    StepUntil(
        [] { return HeroBattleEditorController::Instance() && HeroBattleEditorController::Instance()->FinishLoading; });
    Step(2);
  }

  void TearDown() override { StopEngine(); }

  HeroBattleEditorController& editor() { return *HeroBattleEditorController::Instance(); }
  UISelectHero& picker() { return *editor().UiSelectHero; }
  // `pos` counts from 1 as the editor's places do, so slot("B", 5) is entry 4 of the enemy list. A
  // team other than "A" means the enemy, and `at` throws for a place outside the list.
  UISelectHero_HeroItem& slot(std::string_view team, int pos) {
    return *(team == "A" ? picker()._UIPlayerHeroList : picker()._UIEnemyHeroList).at(pos - 1);
  }

  // Takes the centre of the rectangle into the world and then through the canvas's event camera to
  // the screen. A canvas without such a camera has its world point used as the screen point.
  static Vector2 PointOf(const Transform& element) {
    const RectTransform& rect = *RectTransform::Of(const_cast<Transform*>(&element));
    const Vector3 point = rect.TransformPoint({rect.rect().center(), 0});
    const Camera* camera = Canvas::Above(const_cast<Transform*>(&element))->eventCamera();
    return camera ? camera->WorldToScreenPoint(point) : point;
  }
  void Click(const Component& element) { Click(element.transform()); }
  void Click(const Transform& element) {
    // One frame passes before the position is measured, so that changes from the last input have
    // reached the layout.
    Step();
    const Vector2 at = PointOf(element);
    Input::current().MovePointer(MousePointerId(PointerButton::Left), at);
    player.Click(at);
  }
  void TypeInto(const Component& field, const std::string& text) {
    Click(field);
    // Selects the old text first, so that what is typed replaces it rather than joins it.
    player.Strike(KeyCode::A, KeyCode::LeftControl);
    player.Type(text);
  }
  /// Through the file dialog, as a tester does.
  void AddHero(UISelectHero_HeroItem& place, const std::string& file) {
    Click(*place.AddHeroBtn);
    TypeInto(*SceneObject::Find("Path")->GetComponent<InputField>(), (folder / "Assets" / file).string());
    player.Strike(KeyCode::Return);
  }

  // Reads the text drawn on the hero's icon, not the fields of the place, so a badge that was not
  // refreshed is noticed. The place must hold a hero, as the icon is the first child of its node.
  std::string Shown(const UISelectHero_HeroItem& place, std::string_view path) {
    return place.HeroIconNode->GetChild(0).Find(path)->object().GetComponent<Text>()->text();
  }
  // Lists the star objects that are switched on, from 1 to 10 in rising order. A hero of star 7
  // gives {6, 7}.
  std::vector<int> StarsShown(const UISelectHero_HeroItem& place) {
    std::vector<int> stars;
    for (int star = 1; star <= 10; ++star) {
      if (place.HeroIconNode->GetChild(0).Find(fmt::format("layerStar/Star{}Obj", star))->object().activeSelf()) {
        stars.push_back(star);
      }
    }
    return stars;
  }
  // Gives an empty string while the battle view is hidden, whatever text the log holds, so an
  // empty result can also mean a closed window.
  std::string BattleLog() {
    Transform* view = SceneObject::Find("BattleEditorCanvas")->transform().Find("BattleView");
    return view->object().activeSelf()
               ? view->Find("Window/LogScroll/View/Lines/Log")->object().GetComponent<Text>()->text()
               : "";
  }
  static std::string Status() { return SceneObject::Find("BattleStatus")->GetComponent<Text>()->text(); }

  /// What the battle server has been asked, oldest first.
  static std::vector<ServedRequest> Battles(const TestHttpServer& server) {
    std::vector<ServedRequest> battles = server.requests();
    // The editor also asks for other paths such as /ip, and those would shift the indexes that the
    // tests use. The path excludes the query, so a request with hero data still matches.
    std::erase_if(battles, [](const ServedRequest& request) { return request.path != "/battle"; });
    return battles;
  }
  /// Asks for a battle, which the server refuses, and steps until the editor has heard of that.
  void AskInVain() {
    // Counted before the click, so that a failure logged by an earlier call cannot end the wait at
    // once.
    const int before = console.Count("the battle request failed");
    Click(*picker().PlayBattleButton);
    StepUntil([&] { return console.Count("the battle request failed") > before; });
    console.ExpectError("the battle request failed");
  }

  // Lets the player advance the fixture's frames by itself between the parts of a gesture.
  Player player{[this] { Step(); }};
};

// Plays a whole round trip: random heroes, request, report, battle and return to the picker. The
// heroes are drawn at random, so the checks hold for any outcome.
TEST_F(BattleEditorTest, TenRandomHeroesFightABattleThatTheSampleServerReportsAndThePickerComesBack) {
  const SampleServer server(SampleFolder());
  Open(server.http.Url());
  Click(*picker().RandomHeroesButton);
  for (const std::string_view team : {"A", "B"}) {
    for (int pos = 1; pos <= 5; ++pos) {
      EXPECT_TRUE(slot(team, pos).HasHero());
      EXPECT_EQ(Shown(slot(team, pos), "layerLv/lvTxt"), "Lv.100");
      EXPECT_THAT(Shown(slot(team, pos), "nameTxt"), testing::StartsWith("5 star "));
    }
  }

  Click(*picker().PlayBattleButton);
  // The picker goes away when the report has arrived and the battle starts, which is also when the
  // battle's scenery exists.
  ASSERT_TRUE(StepUntil([&] { return !picker().object().activeSelf(); }));
  EXPECT_TRUE(SceneObject::Find("HB_Church"));
  // Waits for a win or a draw, since random lineups can end either way.
  StepUntil(
      [&] { return BattleLog().find("获胜") != std::string::npos || BattleLog().find("平局") != std::string::npos; });
  // The log must hold at least one attack and one blow that left its target with 0 hit points.
  EXPECT_THAT(BattleLog(), testing::AllOf(HasSubstr(") 攻击 "), HasSubstr("，剩余生命 0\n")));
  StepUntil([&] { return picker().object().activeSelf(); });
  EXPECT_FALSE(SceneObject::Find("HB_Church"));

  // The server refuses heroes that it cannot read.
  TypeInto(*picker().InputField, server.http.Url("/battle?herodata=%5B%7B%22Team%22%3A%22C%22%7D%5D"));
  // The query decodes to [{"Team":"C"}], which names neither of the two teams. The refusal must
  // leave the picker in place for another try.
  AskInVain();
  EXPECT_TRUE(picker().object().activeSelf());
}

TEST_F(BattleEditorTest, AHeroChosenByItsFileShowsItsIconRankStarsAndLevelAndRefusesWhatIsNoNumber) {
  Open("");
  AddHero(slot("A", 1), "Bundles/hero/Knight_battle.json");
  UISelectHero_HeroItem& knight = slot("A", 1);
  ASSERT_TRUE(knight.HasHero());
  EXPECT_EQ(knight.HeroName, "Knight");
  EXPECT_EQ(knight.HeroIconNode->GetChild(0).name(), "heroIcon_small_rank1_1001");
  EXPECT_EQ(Shown(knight, "nameTxt"), "1 star Knight");

  // Star 5 has its own model, and 7 and 10 are drawn from the sixth star and alone.
  Click(*knight.HeroMenuBtn);
  // Star 5 comes first, so that star 4 has to bring the icon back from rank 3 to rank 1. Star 11
  // lies beyond the ten star objects, and none of them is lit.
  for (const auto& [star, rank, stars] : std::vector<std::tuple<std::string, int, std::vector<int>>>{
           {"5", 3, {1, 2, 3, 4, 5}}, {"4", 1, {1, 2, 3, 4}}, {"7", 1, {6, 7}}, {"10", 1, {10}}, {"11", 1, {}}}) {
    TypeInto(*knight.HeroStarInput, star);
    EXPECT_EQ(knight.HeroIconNode->GetChild(0).name(), fmt::format("heroIcon_small_rank{}_1001", rank));
    EXPECT_EQ(StarsShown(knight), stars) << star;
  }
  TypeInto(*knight.HeroLevelInput, "x");
  console.ExpectError("请输入整数");
  // Text that is no integer is reported and leaves the level as it was, so the next valid entry
  // starts from an unharmed hero.
  EXPECT_EQ(knight.Level, 1);
  TypeInto(*knight.HeroLevelInput, "42");
  EXPECT_EQ(Shown(knight, "layerLv/lvTxt"), "Lv.42");

  Click(*knight.DeleteHeroBtn);
  EXPECT_FALSE(knight.HasHero());
  // An emptied place offers its add button again, which is how a new hero gets in.
  EXPECT_TRUE(knight.AddHeroBtn->object().activeInHierarchy());

  // A file of another kind, and a hero that the list does not know, leave the place empty.
  AddHero(slot("B", 2), "Resources/BuildSettings.toml");
  console.ExpectError("必须选中英雄的预制体文件");
  folder.Write("Assets/Bundles/hero/Nobody_battle.json", "{}");
  AddHero(slot("B", 2), "Bundles/hero/Nobody_battle.json");
  console.ExpectError("未能加载出英雄");
  EXPECT_FALSE(slot("B", 2).HasHero());
}

TEST_F(BattleEditorTest, TheRequestNamesTheChosenHeroesInPlaceOrderPercentEncodedAndItsFailuresKeepThePicker) {
  TestHttpServer server;
  server.Answer("/ip", {.body = "127.0.0.1\n"});
  // Status 500 makes each battle request fail, so the picker stays and the test can look at what
  // was sent.
  server.Answer("/battle", {.body = "oops", .status = 500});
  Open(server.Url());
  // With nobody chosen the server is not asked, and the bar says why.
  Click(*picker().PlayBattleButton);
  // Leaves half a second for a request that should not come; checking at once would pass even if
  // one were on its way.
  StepFor(0.5);
  EXPECT_TRUE(Battles(server).empty());
  EXPECT_EQ(Status(), "阵容为空：请先添加英雄");

  // Chosen out of order on purpose: A5, B2, A1, A3 must be sent as A1, A3, A5, B2, that is by team
  // and then by place.
  for (const auto& [team, pos] : std::vector<std::pair<std::string, int>>{{"A", 5}, {"B", 2}, {"A", 1}, {"A", 3}}) {
    AddHero(slot(team, pos), "Bundles/hero/Knight_battle.json");
    // Once a hero stands in the lineup, the bar no longer says that it is empty.
    EXPECT_EQ(Status(), "");
  }
  AskInVain();
  EXPECT_TRUE(picker().object().activeSelf());
  const ServedRequest sent = Battles(server).at(0);
  const auto hero = [](std::string_view team, int pos) {
    // The spaces before the line breaks are part of the expected text, because the comparison is
    // exact. Doubled braces stand for single ones in fmt.
    return fmt::format(
        "{{ \n    \"Team\": \"{}\", \n    \"Pos\": {}, \n    \"Type\": 1001, \n    \"Level\": 1, "
        "\n    \"Rank\": 1, \n    \"Star\": 1\n    }}",
        team, pos);
  };
  EXPECT_EQ(sent.parameters.at("herodata"), fmt::format("[ \n  {}, \n  {}, \n  {}, \n  {}\n  ]", hero("A", 1),
                                                        hero("A", 3), hero("A", 5), hero("B", 2)));
  // Checks the raw target, since the parsed parameters would hide how they were encoded. The
  // leading "[ ", line break, two spaces and "{ " become %5B%20%0A%20%20%7B%20, with %20 rather
  // than a plus sign for a space.
  EXPECT_THAT(sent.target, HasSubstr("/battle?herodata=%5B%20%0A%20%20%7B%20"));

  // A typed address is sent as it stands.
  TypeInto(*picker().InputField, server.Url("/battle?herodata=typed"));
  AskInVain();
  // Entry 1 is the second request. Four heroes still stand in the lineup, yet the typed query is
  // not replaced by theirs.
  EXPECT_EQ(Battles(server).at(1).parameters.at("herodata"), "typed");
}

TEST_F(BattleEditorTest, AServerThatIsNotThereIsReportedWithoutItsAddress) {
  // The server is destroyed when the lambda returns, which leaves a well-formed address where
  // nothing listens any more.
  const std::string gone = [] {
    const TestHttpServer closed;
    return closed.Url();
  }();
  Open(gone);
  // An empty lineup is refused before any request is made, so one hero is needed to reach the
  // network failure.
  AddHero(slot("A", 1), "Bundles/hero/Knight_battle.json");
  AskInVain();
  // Looks through the whole console, because the address could also slip into a line other than
  // the expected error.
  for (const std::string& line : console.lines()) EXPECT_THAT(line, testing::Not(HasSubstr(gone))) << line;
  EXPECT_TRUE(picker().object().activeSelf());
}

TEST_F(BattleEditorTest, InAutomaticModeEveryBattlesEndAsksForTheNext) {
  TestHttpServer server;
  server.Answer("/ip", {.body = "127.0.0.1\n"});
  // The report is a Lua table with a single round: 11 hits 21 down to 0 hit points and side 1
  // wins. A short battle lets several follow each other quickly.
  server.Answer("/battle", {.body = "{ heroes = {}, rounds = { { caster = 11, target = 21, damage = 5, hp = 0 } }, "
                                    "winner = 1 }"});
  Open(server.Url());
  Click(*picker().AutoRunToggle);
  // Switching the mode on is enough: it fills the places with random heroes and starts the first
  // battle without a press of the play button.
  EXPECT_TRUE(slot("B", 5).HasHero());
  // The first request follows from the toggle, so the second and third prove that the end of a
  // battle asks for the next.
  ASSERT_TRUE(StepUntil([&] { return Battles(server).size() >= 3; }));
  EXPECT_THAT(Battles(server).at(2).parameters.at("herodata"), HasSubstr("\"Level\": 100"));

  // While a battle plays, the picker is away but the bar stays, and its toggle ends the series with that battle.
  ASSERT_TRUE(StepUntil([&] { return !picker().object().activeSelf(); }));
  EXPECT_FALSE(picker().PlayBattleButton->IsInteractable());
  Click(*picker().AutoRunToggle);
  EXPECT_FALSE(picker().IsAutoRunBattle);
  ASSERT_TRUE(StepUntil([&] { return picker().object().activeSelf(); }));
  EXPECT_TRUE(picker().PlayBattleButton->IsInteractable());
  // Taken once the picker is back, so the three seconds that follow would show a further request.
  const size_t asked = Battles(server).size();
  StepFor(3);
  EXPECT_EQ(Battles(server).size(), asked);
  EXPECT_TRUE(picker().object().activeSelf());
}

TEST_F(BattleEditorTest, TheBuiltInReportPlaysAtEachPressAndTheLogKeepsEveryBattleAndItsEnd) {
  Open("");
  Click(*picker().LoadResourceButton);
  EXPECT_FALSE(picker().object().activeSelf());
  EXPECT_EQ(Status(), "第 1 场战斗中……");
  ASSERT_TRUE(StepUntil([&] { return picker().object().activeSelf(); }));
  // The line of the fifth attack and the result are matched as one string, so the result must come
  // directly after the last blow.
  EXPECT_THAT(BattleLog(), HasSubstr("5. 我方2号(1003) 攻击 敌方1号(1002)，伤害 610，剩余生命 0\n我方获胜"));
  // The end stays in the bar and in the log, long after the battle.
  StepFor(5);
  EXPECT_EQ(Status(), "第 1 场：我方获胜");
  EXPECT_THAT(BattleLog(), testing::EndsWith("我方获胜"));

  // A button: each press plays it again, and the log goes on from the first battle, its newest line in view.
  for (int battle = 2; battle <= 6; ++battle) {
    Click(*picker().LoadResourceButton);
    ASSERT_TRUE(StepUntil([&] { return picker().object().activeSelf(); }));
  }
  EXPECT_EQ(Status(), "第 6 场：我方获胜");
  const std::string log = BattleLog();
  // Position 0 means that the first battle still heads the log after six, so earlier text was
  // neither cleared nor trimmed.
  EXPECT_EQ(log.find("—— 第 1 场"), 0u);
  EXPECT_NE(log.find("—— 第 6 场"), std::string::npos);
  const Transform& scroll = *SceneObject::Find("LogScroll")->transform().Find("View");
  const auto& lines = *RectTransform::Of(scroll.Find("Lines"));
  // The log must be taller than its view, or there would be nothing to scroll and the positions
  // below would prove nothing.
  EXPECT_GT(lines.rect().height, RectTransform::Of(const_cast<Transform*>(&scroll))->rect().height);
  // 0 is the bottom of the log and 1 the top. The view has followed the newest line down to 0.
  EXPECT_NEAR(SceneObject::Find("LogScroll")->GetComponent<ScrollRect>()->verticalNormalizedPosition(), 0, 0.01);
  // Far more wheel than the log is long, so the view ends at the top whatever the exact height of
  // the text.
  player.Wheel(PointOf(scroll), 100);
  Step(3);
  EXPECT_NEAR(SceneObject::Find("LogScroll")->GetComponent<ScrollRect>()->verticalNormalizedPosition(), 1, 0.01);
  // Read back while a battle plays, the log stays where the reader is rather than jump to each new line.
  Click(*picker().LoadResourceButton);
  StepFor(0.5);
  EXPECT_THAT(BattleLog(), HasSubstr("—— 第 7 场"));
  EXPECT_NEAR(SceneObject::Find("LogScroll")->GetComponent<ScrollRect>()->verticalNormalizedPosition(), 1, 0.01);
  ASSERT_TRUE(StepUntil([&] { return picker().object().activeSelf(); }));

  Click(SceneObject::Find("CloseButton")->transform());
  // The close button hides the battle view, which `BattleLog` answers with an empty string.
  EXPECT_EQ(BattleLog(), "");
}

TEST_F(BattleEditorTest, RandomFillsTheOtherPlacesTheSettingsFollowAndTheLineupOutlivesARestart) {
  Open("");
  AddHero(slot("A", 1), "Bundles/hero/Knight_battle.json");
  UISelectHero_HeroItem& knight = slot("A", 1);
  Click(*knight.HeroMenuBtn);
  TypeInto(*knight.HeroRankInput, "3");
  player.Strike(KeyCode::Return);
  // The badge and the settings name the rank alike.
  EXPECT_EQ(Shown(knight, "Rank"), "3阶");
  EXPECT_EQ(knight.HeroRankInput->text(), "3");
  UISelectHero_HeroItem& other = slot("B", 4);
  Click(*picker().RandomHeroesButton);
  EXPECT_EQ(knight.HeroName, "Knight");
  // The random draw skips the place filled by hand, including its edited rank. Drawn heroes get
  // rank 6 and level 100, so a replaced knight would show.
  EXPECT_EQ(knight.Rank, 3);
  EXPECT_EQ(Shown(knight, "nameTxt"), "1 star Knight");
  ASSERT_TRUE(other.HasHero());
  Click(*other.HeroMenuBtn);
  EXPECT_EQ(other.HeroLevelInput->text(), "100");
  EXPECT_EQ(other.HeroRankInput->text(), "6");
  EXPECT_EQ(Shown(other, "Rank"), "6阶");

  // A second press draws the random ones again and still keeps the knight.
  Click(*picker().RandomHeroesButton);
  EXPECT_EQ(knight.HeroName, "Knight");
  // Ten entries in the order A1 to A5, B1 to B5, each with name and rank, to compare with the
  // lineup after the restart.
  std::vector<std::string> lineup;
  for (const std::string_view team : {"A", "B"}) {
    for (int pos = 1; pos <= 5; ++pos)
      lineup.push_back(fmt::format("{} {}", slot(team, pos).HeroName, slot(team, pos).Rank));
  }
  Click(*slot("B", 5).DeleteHeroBtn);
  // The last entry is B5, whose hero was just deleted. The empty string is what the loop after the
  // restart records for an empty place.
  lineup.back() = "";

  RestartEngine();
  // The restarted engine is given the landscape size again before the scene loads, so that clicks
  // land as they did before.
  engine().screen().size = {1600, 900};
  SceneManager::LoadScene("BattleEditor");
  StepUntil(
      [] { return HeroBattleEditorController::Instance() && HeroBattleEditorController::Instance()->FinishLoading; });
  Step(3);
  // Places are looked up afresh through `slot`, because references such as `knight` belong to the
  // scene from before the restart.
  std::vector<std::string> restored;
  for (const std::string_view team : {"A", "B"}) {
    for (int pos = 1; pos <= 5; ++pos) {
      restored.push_back(
          slot(team, pos).HasHero() ? fmt::format("{} {}", slot(team, pos).HeroName, slot(team, pos).Rank) : "");
    }
  }
  EXPECT_EQ(restored, lineup);
  EXPECT_EQ(Shown(slot("A", 1), "Rank"), "3阶");
  // Still chosen by hand after the restart.
  Click(*picker().RandomHeroesButton);
  EXPECT_EQ(slot("A", 1).HeroName, "Knight");
  EXPECT_TRUE(slot("B", 5).HasHero());
}

TEST_F(BattleEditorTest, APlaceOfTheKeptLineupThatDoesNotReadIsReportedAndTheOthersComeBack) {
  // Has to be written before the editor opens, which is when the lineup is read. The first entry
  // has text where its place number belongs, and the second is sound.
  folder.Write("Persistent/battle_editor_lineup.json", R"([{"Team": "A", "Pos": "one", "HeroName": "Knight"},
    {"Team": "B", "Pos": 2, "HeroName": "Knight", "Rank": 4, "Star": 5, "Level": 9, "ByHand": true}])");
  Open("");
  Step(2);
  console.ExpectError("type must be number");
  EXPECT_FALSE(slot("A", 1).HasHero());
  // The entry after the broken one still arrives, so a reading error is confined to its own place.
  ASSERT_TRUE(slot("B", 2).HasHero());
  EXPECT_EQ(Shown(slot("B", 2), "layerLv/lvTxt"), "Lv.9");
  EXPECT_EQ(Shown(slot("B", 2), "Rank"), "4阶");
}

TEST_F(BattleEditorTest, AReportWithNoControllerToTakeItIsAnErrorAndThePickerStays) {
  Open("");
  // `picker()` goes through the controller, which is about to be destroyed, so the picker is held
  // directly from here on.
  const Ref<UISelectHero> select = &picker();
  Destroy(Ref(SceneObject::Find("BattleEditor")));
  // Lets the destruction take effect before the button is pressed.
  Step();
  Click(*select->LoadResourceButton);
  console.ExpectError("the battle editor has no controller");
  EXPECT_TRUE(select->object().activeSelf());
  // The failed start must not leave the button locked as it is during a battle.
  EXPECT_TRUE(select->PlayBattleButton->IsInteractable());
  EXPECT_FALSE(SceneObject::Find("HB_Church"));
}

/// The sample's game already running when the battle editor opens.
class BattleEditorUnderARootTest : public GameTest {};

TEST_F(BattleEditorUnderARootTest, AMissingHeroTableIsLoggedAndTheEditorStillBecomesReady) {
  CopySampleGame(folder.path());
  // This start script loads two modules and nothing else of the game, which is enough for the
  // editor to find a root already running.
  WriteAsset("LuaScripts/GameEngineInit.lua", R"(
    CoController = require("CoController")
    LogicMain = require("LogicMain"))");
  std::filesystem::remove(folder / "Assets/LuaScripts/Data/heromod.lua");
  // Restarted after the files were changed, so that the engine starts with the new script and
  // without the removed table.
  RestartEngine();
  Boot();
  SceneManager::LoadScene("BattleEditor", LoadSceneMode::Additive);
  StepUntil(
      [] { return HeroBattleEditorController::Instance() && HeroBattleEditorController::Instance()->FinishLoading; });
  console.ExpectError("the battle editor has no LuaScripts/Data/heromod.lua");
  const HeroBattleEditorController& editor = *HeroBattleEditorController::Instance();
  // The missing table must not stop the loading: the other two are there, the model table is
  // empty, and `FinishLoading` was still reached.
  EXPECT_TRUE(editor.heroListTable && editor.HeroInGame);
  EXPECT_FALSE(editor.HeroModelTable);
  EXPECT_TRUE(Lua<bool>("return HeroBattleEditorControler ~= nil"));
}

}  // namespace
}  // namespace orbis
