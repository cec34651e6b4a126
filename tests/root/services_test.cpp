/*
 * Checks small services that scripts call on the root and the static tools: the input lock, the
 * word filter, screen and log switches, canvas scaling, and helpers for objects and transforms.
 * Script calls are compared with the state seen from C++, and the tools must accept objects that
 * are already destroyed.
 */
#include "engine/canvas/canvas_scaler.h"
#include "support/game_test.h"
#include "ui/tools/game_tools.h"

namespace orbis {
namespace {

using ServicesTest = GameTest;

TEST_F(ServicesTest, TheInputLockCountsAndNeverGoesBelowZero) {
  Boot();
  EXPECT_EQ(Lua<int>("root:LockInput(); root:LockInput(); root:UnlockInput(); return root._inputLockCount"), 1);
  EXPECT_EQ(Lua<int>("root:UnlockInput(); root:UnlockInput(); return root._inputLockCount"), 0);
  // Unlocking leaves a count that is not above zero as it is, so -2 stays -2 and the lock then
  // makes it -1. Resetting it to 0 would give 1.
  EXPECT_EQ(Lua<int>("root._inputLockCount = -2; root:UnlockInput(); root:LockInput(); return root.inputLockCount"),
            -1);
}

TEST_F(ServicesTest, TheWordFilterOfAWorkerThreadIsTheOneOfTheLatestStart) {
  Boot("function LogicMain.StartGame() dirty = root:HasDirtyWord('you scoundrel!') end");
  EXPECT_TRUE(Lua<bool>("return dirty"));

  // The new list replaces the old one: "scoundrel" passes after the restart. "rascal" is caught,
  // so the carriage return has not become part of the word.
  WriteAsset("Bundles/localization/dirtywords.txt", "rascal\r\n");
  Pack();
  RestartGame();
  EXPECT_FALSE(Lua<bool>("return dirty"));
  EXPECT_TRUE(Lua<bool>("return Utils.CheckDirtyWorlds('a rascal')"));
}

TEST_F(ServicesTest, SwitchesTheScreenAndTheConsole) {
  Boot();
  Lua("root:SetScreenSleep(false); root:SetLog(false); print('hidden'); root:SetLog(true); print('shown')");
  EXPECT_TRUE(engine().screen().neverSleep);
  EXPECT_EQ(console.Count("hidden"), 0);
  EXPECT_EQ(console.Count("shown"), 1);
  EXPECT_TRUE(Lua<bool>("return GameController.RandomHit(9999) and not GameController.RandomHit(-1)"));

  // Width over height is 0.75 here and expects a match of 1; the narrower 1080 by 2400, at 0.45,
  // expects 0.
  engine().screen().size = {1200, 1600};
  root().ScreenAdptation();
  EXPECT_EQ(Lua<float>("return root.canvasScaler.matchWidthOrHeight"), 1);
  engine().screen().size = {1080, 2400};
  root().ScreenAdptation();
  EXPECT_EQ(root().canvasScaler()->matchWidthOrHeight, 0);
}

using GameToolsTest = EngineTest;

TEST_F(GameToolsTest, DestroyingPassesOverWhatIsGone) {
  lua().globals().Set("fort", Spawn(R"({"children": [{"name": "Gate"}]})"));
  Lua(R"(
    Tools = Game.GameTools
    gate = Tools.FindChildByName(fort.transform, "Gate")
    Tools.DestroyComponentObject(gate)
    Tools.DestroyObject(fort, 0.5)
  )");
  Step();
  // The gate goes by the next frame, while the fort's delay of 0.5 keeps it until StepFor(0.6) has
  // passed.
  EXPECT_TRUE(Lua<bool>("return Tools.IsObjectValid(fort) and Utils.EngineObjectIsNull(gate)"));
  StepFor(0.6);
  EXPECT_FALSE(Lua<bool>("Tools.Destroy(fort); Tools.DestroyComponentObject(gate); return Tools.IsObjectValid(fort)"));
  EXPECT_TRUE(Lua<bool>("return Utils.EngineObjectIsNull(nil) and Utils.EngineObjectIsNull({})"));
}

TEST_F(GameToolsTest, TheInverseNodeIsMadeOnceAndUndoesTheTurn) {
  Transform& ship = Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0]})").transform();
  Transform& node = GameTools::GetInverseNode(ship);
  ship.SetLocalEulerAngles({20, 45, 0});
  EXPECT_EQ(&GameTools::GetInverseNode(ship), &node);
  EXPECT_THAT(node.forward(), IsNear(kForward));
  // The point (0, 1, 0) of the unturned node at x = 5 is (5, 1, 0) in the world, and (4, 1, 0) as
  // seen from the object at x = 1.
  EXPECT_THAT(GameTools::GetTransformLocalPoint(node, {0, 1, 0}, Spawn(R"({"position": [1, 0, 0]})").transform()),
              IsNear(Vector3(4, 1, 0)));
}

}  // namespace
}  // namespace orbis
