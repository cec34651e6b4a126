/*
 * Plays the sample game's interface from its first frame to the HUD and checks what the player
 * sees on the way. The first fixture copies the game, swaps in a shortened start script, restarts
 * the engine and drives frames, taps and keys in this process, reading results back through Lua.
 * The last test starts the packed game as a child process on a virtual display instead, and learns
 * where to click from a line that the game prints. On both roads the start script has to be
 * written before the engine comes up.
 */
#include <csignal>

#include "server/sample_server.h"
#include "support/end_to_end_test.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"
#include "ui/lists/list_test.h"
#include "ui/panels/ui_base.h"

namespace orbis {
namespace {

using testing::HasSubstr;

/// The road from the first frame to the HUD, without a world behind it.
constexpr std::string_view kInterfaceFeaturesOnly = R"(
  CoController = require("CoController")
  LogicMain = require("LogicMain")
  LogicMain.AddFeatures({ "Features.Splash", "Features.ContentUpdate", "Features.Profile", "Features.Title",
                          "Features.Login", "Features.Hud", "Features.Settings" })
  Hud, Profile = require("Features.Hud"), require("Features.Profile")
  notes = {}
)";

class SampleInterfaceThreadTest : public ListTest {
 protected:
  void Play(const std::string& serverUrl) {
    CopySampleGame(folder.path(), serverUrl);
    // Written after the copy, which could otherwise put the sample's own start script back, and
    // before the restart that reads it.
    WriteAsset("LuaScripts/GameEngineInit.lua", kInterfaceFeaturesOnly);
    RestartEngine();
    Boot();
  }

  void AwaitHud() {
    StepUntil([&] { return !root().isStarting() && root().GetUI("Hud") && !root().GetUI("Loading"); });
    Step(2);
  }

  std::string Shown(std::string_view control) {
    return Lua<std::string>(fmt::format("return UIController.UIList.{}.text", control));
  }

  /// A window takes a moment to pop up.
  void TapAndSettle(std::string_view name) {
    Tap(name);
    StepFor(0.3);
  }

  void TearDown() override { StopEngine(); }
};

TEST_F(SampleInterfaceThreadTest, TheBarFollowsTheUpdateAndTheHudShowsTheServersPlayer) {
  const SampleServer server(SampleFolder());
  Play(server.http.Url());
  std::vector<float> progress;
  // Each check that finds the game still starting records the bar once; the Loading window is read
  // only then, since it goes when the start is over.
  StepUntil([&] {
    if (root().isStarting()) return true;
    progress.push_back(Lua<float>("return UIController.UIList.Loading.controls.ProgressSlider.value"));
    return false;
  });
  // Equal neighbours pass as sorted, so the bar may stand still but not go back.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.front(), 0.1);
  EXPECT_GT(progress.back(), 0.8);

  AwaitHud();
  EXPECT_EQ(Shown("Hud.controls.NameTxt"), "Commander 10001");
  EXPECT_EQ(Shown("Hud.controls.FoodTxt"), "128.4K");
  // The server's 3,200 gold and these 50 make 3,250; no frame is stepped in between, so the label
  // has to follow the wallet at once.
  Lua("require('Wallet').Add('gold', 50)");
  EXPECT_EQ(Shown("Hud.controls.GoldTxt"), "3,250");
  // The server is a local of this test and is gone before TearDown runs, so the engine has to stop
  // here, while the server still stands.
  StopEngine();
}

TEST_F(SampleInterfaceThreadTest, TheLoadingTipsTurnByThemselvesAndByATapOnAHalfOrADot) {
  // A start that waits, so that the loading screen stays.
  CopySampleGame(folder.path(), "");
  std::string features(kInterfaceFeaturesOnly);
  // Replacing zero characters inserts, so the waiting feature lands between Login and Hud. Without
  // the Hud entry in the list, find would return npos and replace would throw.
  features.replace(features.find("\"Features.Hud\""), 0, "\"Features.Wait\", ");
  WriteAsset("LuaScripts/GameEngineInit.lua", features);
  // The global goOn is nil until the test sets it, which holds the start at this feature.
  WriteAsset("LuaScripts/Features/Wait.lua",
             "return { Start = function() CoController.WaitUntil(function() return goOn end) end }");
  RestartEngine();
  Boot();
  StepUntil(
      [&] { return Lua<bool>("loading = UIController.Get('Loading') return loading ~= nil and loading.tips ~= nil"); });
  const auto page = [&] {
    StepFor(1);
    return Lua<int>("return loading.tips:GetCurSnapNearstItemIndex()");
  };
  EXPECT_EQ(page(), 0);
  // The first page() has used one second; 4.5 more make 5.5, past the five, and the next page()
  // adds a second for the turn to settle.
  StepFor(4.5);
  EXPECT_EQ(page(), 1) << "a tip turns after five seconds";

  player.Tap(ScreenPoint("loading.controls.DotsNode:GetChild(2)"));
  EXPECT_EQ(page(), 2);
  const std::string tip = "loading.controls.TipsListView.component.transform";
  const Vector2 middle = ScreenPoint(tip);
  // The list's width is in interface units, and Scale() turns it into screen ones. A quarter to
  // either side of the middle is the centre of a half: left goes back, right goes on.
  const float quarter = Lua<float>("return " + tip + ".rect.width") / 4 * Scale();
  player.Tap(middle - Vector2(quarter, 0));
  EXPECT_EQ(page(), 1);
  player.Tap(middle + Vector2(quarter, 0));
  EXPECT_EQ(page(), 2);
  EXPECT_EQ(Lua<std::string>("return loading.tips:GetItemByIndex(3).TipTxt.text"),
            "Below the chat, ready phrases save you typing.");

  Lua("goOn = true");
  AwaitHud();
  EXPECT_FALSE(root().GetUI("Loading"));
}

TEST_F(SampleInterfaceThreadTest, ThePlayerChangesTheLanguageAndThenTheAccount) {
  Play("");
  AwaitHud();
  EXPECT_EQ(Shown("Hud.controls.LinkTxt"), "Offline");

  TapAndSettle("EntryBtn");
  TapAndSettle("LanguageDropdown");
  EXPECT_EQ(SceneObject::Find("LanguageDropdown/List")->layer(), root().UIRoot()->object().layer());
  TapAndSettle("简体中文");
  EXPECT_EQ(Shown("Settings.controls.TitleTxt"), "设置");
  // The HUD lies open beneath the settings and has to change its language without being reopened.
  EXPECT_EQ(Shown("Hud.controls.LinkTxt"), "离线");
  TapAndSettle("CloseBtn");
  EXPECT_FALSE(root().GetUI("Settings"));

  TapAndSettle("EntryBtn");
  player.Tap(PointOf("SwitchBtn"));
  StepUntil([&] { return root().GetUI("Login"); });
  Step(2);
  EXPECT_THAT(Shown("Login.controls.VersionTxt"), HasSubstr("版本"));
  Tap("AccountInputField");
  // Selecting the old account first makes the typing replace it; the spaces around the new name
  // must be gone from the saved profile.
  player.Strike(KeyCode::A, KeyCode::LeftControl);
  player.Type(" Mulan ");
  Tap("AutoToggle");
  Tap("EnterBtn");
  AwaitHud();
  Lua("assert(Profile.data.account == 'Mulan' and Profile.data.autoLogin)");
}

using SampleWindowTest = EndToEndTest;

TEST_F(SampleWindowTest, ARealClickInARealWindowLogsIn) {
  UseSampleGame();
  // The appended function finds the button's point through the UI camera and flips its y, because
  // screen points count from the bottom and the pointer tool from the top. It prints "Ready."
  // after the point, so whoever sees that word can already read the point, and it quits once the
  // HUD is open.
  WriteAsset("LuaScripts/GameEngineInit.lua", std::string(kInterfaceFeaturesOnly) + R"(
    function LogicMain.FirstEnterGame()
      local login = CoController.WaitUntil(function() return UIController.Get("Login") end)
      CoController.WaitFrames(2)
      local button = login.controls.EnterBtn.transform
      local point = GameController.instance.UICamera:WorldToScreenPoint(
        button:TransformPoint(Engine.Vector3(0, button.rect.center.y, 0)))
      print(("Click at %d %d"):format(point.x, Engine.Screen.height - point.y))
      print("Ready.")
      CoController.WaitUntil(function() return UIController.Get("Hud") end)
      Engine.Application.Quit()
    end)");

  // Xvfb picks a free display, and writes its number when it is ready.
  ChildProcess server({"sh", "-c", "exec Xvfb -displayfd 1 -nolisten tcp -screen 0 270x480x24 2>/dev/null"});
  // The newline follows the display number, so seeing it means that the number is complete: "99"
  // gives DISPLAY=:99.
  ASSERT_TRUE(server.AwaitOutput("\n"));
  const std::string display = "DISPLAY=:" + std::string(Trim(server.output()));

  std::vector<std::string> command = PackedCommand({"--size", "270x480"});
  std::erase(command, "--headless");
  // The window system's libraries keep memory to the end.
  command.insert(command.begin(),
                 {"env", display, "SDL_VIDEODRIVER=x11", "ALSOFT_DRIVERS=null", "ASAN_OPTIONS=detect_leaks=0"});
  ChildProcess game(command);
  ASSERT_TRUE(game.AwaitOutput("Ready.")) << game.output();
  // The line must be absent before the click, or finding it afterwards would not show that the
  // click logged in.
  EXPECT_THAT(game.output(), testing::Not(HasSubstr("Playing offline.")));

  // From "Click at 135 300" this keeps "135 300", which is then split into x and y.
  const std::string point = ProcessResult{.output = game.output()}.Lines("Click at ").at(0);
  const auto xy = Split(point, ' ');
  // The --sync option waits for the pointer to arrive, so that the click does not land at its old
  // place.
  const ProcessResult clicked = ChildProcess({"env", display, "xdotool", "mousemove", "--sync", std::string(xy[0]),
                                              std::string(xy[1]), "click", "1"})
                                    .Wait();
  ASSERT_EQ(clicked.exitCode, 0) << clicked.output;

  const ProcessResult played = game.Wait();
  EXPECT_EQ(played.exitCode, 0);
  EXPECT_THAT(played.output, HasSubstr("Playing offline."));
  // The shell replaced itself through exec, so the signal reaches Xvfb and not a parent that would
  // leave it running.
  server.Signal(SIGTERM);
  server.Wait();
}

}  // namespace
}  // namespace orbis
