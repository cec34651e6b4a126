#include "battle/report/hero_battle_manager.h"
#include "editors/battle/battle_test_scene.h"
#include "editors/battle/hero_battle_editor_controller.h"
#include "editors/skill/skill_editor_controller.h"
#include "engine/assets/scene_manager.h"
#include "engine/render/camera.h"
#include "map/camera/camera_controller.h"
#include "server/sample_server.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"
#include "ui/lists/list_test.h"
#include "ui/panels/ui_base.h"

namespace orbis {
namespace {

/// The whole sample as it ships, against its server, played by touch only. The detailed checks of each stop live in
/// the tests of that feature; this one walks the road between them, so that a stop which works alone but not after the
/// others shows here. Any console error that nobody expects fails it.
class SampleWholeGameThreadTest : public ListTest {
 protected:
  void TearDown() override { StopEngine(); }

  bool InScene(std::string_view scene) {
    return Lua<bool>(fmt::format("return require('Scenes').current == '{}'", scene));
  }

  void AwaitMapWithHud() {
    StepUntil([&] {
      return !root().isStarting() && root().GetUI("Hud") && !root().GetUI("Loading") &&
             Lua<bool>(
                 "return require('Scenes').current == 'World' and next(require('Features.WorldMap').forts) ~= nil");
    });
    StepFor(0.5);
  }

  /// Taps the HUD menu's entry of that title, as a player would.
  void TapEntry(std::string_view title) {
    player.Tap(ScreenPoint(
        fmt::format("(function() for _, item in pairs(require('UIController').UIList.Hud.controls.MenuList.items) do "
                    "if item.entry.title == '{}' then return item.EntryBtn.transform end end end)()",
                    title)));
    StepFor(0.5);
  }

  /// Opens a panel from its entry and closes it with its own button.
  void VisitPanel(std::string_view title, const std::string& panel) {
    TapEntry(title);
    ASSERT_TRUE(root().GetUI(panel)) << panel;
    player.Tap(PointOf("CloseBtn"));
    StepFor(0.5);
    EXPECT_FALSE(root().GetUI(panel)) << panel;
  }

  /// Leaves a battle scene by its bar's button.
  void BackToMap() {
    player.Tap(PointOf("BackBtn"));
    AwaitMapWithHud();
  }

  /// Starts the scene on an engine of its own in a landscape window, as a developer runs an editor.
  void OpenEditor(const std::string& scene, const std::function<bool()>& ready) {
    RestartEngine();
    engine().screen().size = {1600, 900};
    Pack();
    SceneManager::LoadScene(scene);
    StepUntil(ready);
    StepFor(1);
  }

  SampleServer server{SampleFolder()};
};

TEST_F(SampleWholeGameThreadTest, UpdatesLogsInAndVisitsEveryPlaceThenTheEditorsOpen) {
  CopySampleGame(folder.path(), server.http.Url());
  RestartEngine();
  Boot();
  AwaitMapWithHud();
  EXPECT_EQ(console.Count("Installed content 1.0.1"), 1);
  EXPECT_EQ(console.Count("Logged in as Commander 10001."), 1);

  // A switch of account restarts the game behind the log-in panel.
  TapEntry("settings_title");
  player.Tap(PointOf("SwitchBtn"));
  StepUntil([&] { return root().GetUI("Login") != nullptr; });
  Step(2);
  player.Tap(PointOf("EnterBtn"));
  AwaitMapWithHud();
  EXPECT_EQ(console.Count("Logged in as Commander 10001."), 2);

  // The map answers a drag and a pinch.
  const Vector3 rested = CameraController::Instance()->transform().position();
  player.Drag({270, 300}, {270, 700});
  player.Pinch({270, 480}, 150, 300);
  StepFor(1);
  EXPECT_GT(glm::distance(CameraController::Instance()->transform().position(), rested), 10);

  VisitPanel("mail_title", "Mail");
  VisitPanel("rank_title", "Ranking");
  VisitPanel("bag_title", "Bag");
  VisitPanel("chat_title", "Chat");
  VisitPanel("settings_title", "Settings");

  // A few of the panels' controls, by touch on the same road: the mail reads all, the chat's strip of phrases turns
  // and gives a phrase, and the settings keep the panels clear of a notch and then not.
  TapEntry("mail_title");
  player.Tap(PointOf("ReadAllBtn"));
  EXPECT_EQ(Lua<int>("return require('Features.Mail').Unread()"), 0);
  player.Tap(PointOf("CloseBtn"));
  TapEntry("chat_title");
  player.Tap(PointOf("MoreBtn"));
  player.Tap(
      ScreenPoint("UIController.Get('Chat').controls.PhraseScroll.component:GetItemByIndex(3).PhraseBtn.transform"));
  EXPECT_EQ(Lua<std::string>("return UIController.Get('Chat').controls.MessageInputField.component.text"), "On my way");
  player.Tap(PointOf("CloseBtn"));
  StepFor(0.5);
  TapEntry("settings_title");
  player.Tap(PointOf("NotchToggle"));
  EXPECT_GT(root().UICamera()->rect.y, 0);
  player.Tap(PointOf("NotchToggle"));
  EXPECT_EQ(root().UICamera()->rect, (Rect{0, 0, 1, 1}));
  player.Tap(PointOf("CloseBtn"));
  StepFor(0.5);

  // A line of another player comes back from the server's stand-in translation, and a second tap shows it as written.
  TapEntry("chat_title");
  const std::string newest = "UIController.UIList.Chat.controls.ChatListView.component:GetItemByIndex(60)";
  const auto line = [&](std::string_view part) {
    return Lua<std::string>(fmt::format("return {}.{}.text", newest, part));
  };
  player.Tap(ScreenPoint(newest + ".TranslateBtn.transform"));
  StepUntil([&] { return line("BodyHypertext") == "EN: Thanks for the help [E4]"; });
  EXPECT_EQ(line("TranslateTxt"), "Original");
  player.Tap(ScreenPoint(newest + ".TranslateBtn.transform"));
  StepFor(0.5);
  EXPECT_EQ(line("BodyHypertext"), "Thanks for the help [E4]");
  player.Tap(PointOf("CloseBtn"));
  StepFor(0.5);

  // The settings copy the player's id and offer gold, which the desktop, without a store, refuses; a purchase that a
  // store reports is granted. Help leads to screens that a desktop has not either, and says so.
  TapEntry("settings_title");
  const auto notice = [&](std::string_view panel) {
    return Lua<std::string>(fmt::format("return UIController.Get('{}').controls.NoticeTxt.text", panel));
  };
  player.Tap(PointOf("CopyBtn"));
  StepFor(0.5);
  EXPECT_EQ(notice("Settings"), "The id is on the clipboard");
  player.Tap(PointOf("BuyBtn"));
  StepFor(0.5);
  EXPECT_EQ(notice("Settings"), "The shop opens on a phone");
  Lua(R"(require("Features.Platform").payListener:PaySuccess('{"productId":"sample.gold_1000"}', "signature", "payload"))");
  StepFor(0.5);
  EXPECT_EQ(notice("Settings"), "1,000 gold bought");
  EXPECT_EQ(Lua<std::string>("return UIController.Get('Hud').controls.GoldTxt.text"), "4,200");
  EXPECT_EQ(console.Count("pay Consume start"), 1);
  player.Tap(PointOf("HelpBtn"));
  StepFor(0.5);
  ASSERT_TRUE(root().GetUI("Help"));
  EXPECT_EQ(console.Count("CallOnError[the desktop has no web view]"), 1);
  player.Tap(PointOf("FaqBtn"));
  player.Tap(PointOf("ContactBtn"));
  StepFor(0.5);
  EXPECT_EQ(console.Count("the desktop has no customer-service SDK"), 2);
  EXPECT_EQ(notice("Help"), "Help and the staff answer on a phone");
  player.Tap(ScreenPoint("UIController.Get('Help').controls.CloseBtn.transform"));
  StepFor(0.5);
  player.Tap(PointOf("CloseBtn"));
  StepFor(0.5);
  EXPECT_FALSE(root().GetUI("Help") || root().GetUI("Settings"));

  // The server's battle report plays a while, is skipped to its end, and the map comes back. Skipping keeps the road
  // short enough for the sanitizer builds, whose frames are many times slower.
  TapEntry("battle_title");
  StepUntil([&] { return Lua<bool>("return require('Features.Battle').player ~= nil"); });
  StepFor(2);
  player.Tap(PointOf("SkipBtn"));
  EXPECT_TRUE(
      Lua<bool>("local panel = UIController.Get('UIPveBattle') "
                "return panel.action == #require('Features.Battle').player.report.actions"));
  StepUntil([&] { return !HeroBattleManager::Instance(); });
  StepFor(0.5);
  EXPECT_TRUE(root().GetUI("Hud")->object().activeInHierarchy());

  // A tap on a fort shows it, and its answer starts the timeline duel, which plays a round to its result; here it comes
  // while a second report plays, whose arena goes with the map, and the report ends without a word.
  CameraController::Instance()->ResetPosition({5240, 600, 4760});
  StepFor(0.5);
  TapEntry("battle_title");
  StepUntil([&] { return Lua<bool>("return require('Features.Battle').player ~= nil"); });
  StepFor(1);
  const Vector3 fort = Lua<Vector3>("return require('Features.WorldMap').forts.f4.object.transform.position");
  player.Tap(Camera::main()->WorldToScreenPoint(fort + Vector3(0, 12, 0)));
  StepFor(0.5);
  player.Tap(PointOf("YesBtn"));
  StepUntil([&] { return InScene("TimelineBattle"); });
  StepUntil([&] { return Lua<int>("return require('Features.Battles').rounds") > 0; });
  EXPECT_TRUE(Lua<bool>("return require('Features.Battle').player == nil"));
  EXPECT_FALSE(root().GetUI("UIPveBattle"));
  BackToMap();
  EXPECT_TRUE(root().GetUI("Hud")->object().activeInHierarchy());

  TapEntry("hud_battle");
  StepUntil([&] { return InScene("TimelineBattle"); });
  StepFor(2);
  BackToMap();

  TapEntry("hud_sandtable");
  StepUntil([&] { return InScene("SandTable"); });
  StepFor(20);
  EXPECT_GT(console.Count("Fallen"), 0);
  BackToMap();

  StopEngine();
  OpenEditor("SkillEditor", [] { return SkillEditorContorller::Instance() != nullptr; });
  OpenEditor("BattleEditor", [] {
    return HeroBattleEditorController::Instance() && HeroBattleEditorController::Instance()->FinishLoading;
  });
  OpenEditor("BattleTest", [] {
    const SceneObject* battle = SceneObject::Find("Battle");
    const auto* scene = battle ? battle->GetComponent<HeroBattleSceneTest>() : nullptr;
    return scene && scene->luaBattleController();
  });
}

}  // namespace
}  // namespace orbis
