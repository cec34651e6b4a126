/*
 * Follows a game from boot through pause, restart and quit, and checks which LogicMain handlers
 * run and what is left afterwards. A restart closes the Lua state and builds a new one, so the
 * tests look at both sides of that gap: old references must turn empty and new state must start
 * clean. Failed starts, a root destroyed by its own script and a second root are covered as well.
 */
#include "core/helpers/game_editor_setting.h"
#include "support/game_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using StartTest = GameTest;

constexpr const char* kNoteEvents = R"(
  for _, name in ipairs({"StartGame", "FirstEnterGame", "OnPause", "OnResume", "OnApplicationQuit"}) do
    LogicMain[name] = function() note(name) end
  end
)";

TEST_F(StartTest, TellsTheScriptsOfEachEventOnceAndInOrder) {
  Boot(kNoteEvents);
  EXPECT_THAT(TakeNotes(), ElementsAre("StartGame", "FirstEnterGame"));
  EXPECT_EQ(engine().screen().orientation, ScreenOrientation::Portrait);
  EXPECT_FALSE(engine().screen().autorotateToLandscapeLeft);

  engine().SetPaused(true);
  engine().SetPaused(false);
  engine().Quit();
  EXPECT_THAT(TakeNotes(), ElementsAre("OnPause", "OnResume", "OnApplicationQuit"));
  EXPECT_EQ(console.Count("paused"), 1);
}

TEST_F(StartTest, EditorModeMakesTheStateButDoesNotStartTheGame) {
  GameEditorSetting::SetEditorMode(true);
  Boot(kNoteEvents);
  // StartGame is held back in editor mode, but FirstEnterGame still runs.
  EXPECT_THAT(TakeNotes(), ElementsAre("FirstEnterGame"));
}

TEST_F(StartTest, ARestartFromInsideAScriptLeavesNothingOfTheOldRun) {
  Boot(kNoteEvents);
  const Ref<SceneObject> panel = SceneObject::Create("Panel", root().transform().Find("UIRoot"));
  const auto oldStore = root().playerSetting();
  // The function belongs to the old Lua state, so the reference must become empty with it. The
  // coroutine asks for two restarts from inside itself, which must lead to a single new start.
  const auto oldFunction = Lua<LuaFunctionRef>(R"(
    survivor = true
    root:LockInput()
    local timer = Timer()
    timer.utctime = math.huge
    root.gameTime:AddTimer(timer)
    root:LuaCoCall(function()
      root:LoadNewGame()
      root:LoadNewGame()
      while true do coroutine.yield() end
    end)
    return function() end
  )");
  StepUntil([&] { return !root().logicController(); });
  root().LuaCoCall("LogicMain.OnPause");
  EXPECT_EQ(console.Count("is dropped: there is no Lua state"), 1);
  StepUntil([&] { return !root().isStarting(); });
  Step(10);

  // The notes of the first run went with its Lua state. What remains is the second run, where
  // FirstEnterGame is not called again.
  EXPECT_THAT(TakeNotes(), ElementsAre("StartGame"));
  EXPECT_EQ(engine().scenes().active().name(), "Loading");
  EXPECT_TRUE(Lua<bool>("return survivor == nil and #root.gameTime.Timers == 0"));
  EXPECT_FALSE(panel);
  EXPECT_FALSE(oldFunction);
  EXPECT_NE(root().playerSetting(), oldStore);
  EXPECT_EQ(root().inputLockCount(), 0);
  EXPECT_EQ(root().liveCoCallCount(), 0u);
}

TEST_F(StartTest, AFailedStartSaysWhyAndLeavesNothingThatLaterCallbacksReach) {
  struct Failure {
    const char* script;
    const char* settings;
    const char* why;
  };
  const Failure cases[] = {
      {"error('bad set-up')", "", "bad set-up"},
      {"LogicMain.DaemonBundles = nil", "", "LogicMain.DaemonBundles"},
      {"CoController.Start = nil", "", "CoController.Start"},
      {"", "SaveFileKey = \"unterminated\n", "Resources/BuildSettings.toml is not valid TOML at line 1, column"},
  };
  for (const Failure& failure : cases) {
    // The console keeps its lines across the cases, so the count is compared with the one before
    // this case.
    const int failedBefore = console.Count("the game cannot start");
    RestartEngine();
    WriteAsset("Resources/BuildSettings.toml", failure.settings);
    // The handlers print instead of calling note(), so the check reads the console and needs
    // nothing from Lua after the failure.
    Boot(std::string("for _, name in ipairs({'Update', 'FirstEnterGame', 'OnPause', 'OnApplicationQuit'}) do ") +
         "LogicMain[name] = function() print('> ' .. name) end end; " + failure.script);
    Step(3);
    engine().SetPaused(true);
    // Asking for a restart after a failed start must not try again, or the failure would be
    // counted twice.
    root().LoadNewGame();
    Step(3);
    engine().Quit();
    console.ExpectError(failure.why);
    EXPECT_EQ(console.Count("the game cannot start"), failedBefore + 1) << failure.why;
    EXPECT_EQ(engine().exitCode(), 1);
    EXPECT_EQ(console.Count("> "), 0) << failure.why;
    EXPECT_FALSE(root().logicController());
  }
}

TEST_F(StartTest, TheScriptsMayDestroyTheRootThatRunsThem) {
  // The root goes away while its own Update is still on the call stack, and further frames must
  // then run without it.
  Boot("function LogicMain.Update() root:LuaCoCall(function() Engine.Object.DestroyImmediate(root) end) end");
  Step(3);
  EXPECT_FALSE(GameController::instance());
}

TEST_F(StartTest, ASecondRootLeavesTheGameOfTheFirstAlone) {
  Boot("updates = 0 function LogicMain.Update() updates = updates + 1 end");
  const LuaController* lua = LuaHost::controller();
  const int releases = console.Count("ReleaseLua()");
  const Ref<GameController> second = SceneObject::Create("Second").AddComponent<GameController>();
  Step(3);
  EXPECT_EQ(GameController::instance().get(), &root());
  EXPECT_EQ(LuaHost::controller(), lua);
  // Three frames give three updates, so the second root does not drive the scripts a second time.
  EXPECT_EQ(Lua<int>("return updates"), 3);

  Destroy(second->object());
  Step(2);
  EXPECT_EQ(LuaHost::controller(), lua);
  EXPECT_EQ(Lua<int>("return updates"), 5);
  // Destroying the second root must not release the Lua state that the first one still uses.
  EXPECT_EQ(console.Count("ReleaseLua()"), releases);
}

}  // namespace
}  // namespace orbis
