/*
 * Starts only the village features of the sample, without a server, and checks what touch does
 * there: a tap on the house is heard and seen, and a pinch narrows the camera's field of view.
 */
#include "engine/render/camera.h"
#include "support/game_test.h"
#include "support/player.h"
#include "support/sample_copy.h"
#include "support/sounds.h"

namespace orbis {
namespace {

using SampleVillageTest = GameTest;

TEST_F(SampleVillageTest, AKnockSoundsAndMakesTheHouseHopAndAPinchLooksCloser) {
  CopySampleGame(folder.path(), "");
  WriteAsset("LuaScripts/GameEngineInit.lua", R"(
    CoController = require("CoController")
    LogicMain = require("LogicMain")
    LogicMain.AddFeatures({ "Features.Village", "Features.VillageLife" }))");
  RestartEngine();
  const Ear ear;
  Player player{[this] { Step(); }};
  Boot();
  StepUntil([&] { return Lua<bool>("return LogicMain.started"); });
  Step();
  EXPECT_EQ(Lua<std::string>("return AudioController.instance.musicPlayer.clip.name"), "Day");

  const Transform& house = SceneObject::Find("House")->transform();
  // Aims one unit above the house's origin, through the camera, so the tap lands on its body and
  // not at its foot.
  player.Tap(Camera::main()->WorldToScreenPoint(house.position() + kUp));
  Step(3);
  constexpr float kKnockHertz = 196;
  EXPECT_GT(ear.Level(kKnockHertz), 0.2);
  EXPECT_GT(house.position().y, 0.2);

  player.Pinch({540, 960}, 200, 250);
  EXPECT_NEAR(Camera::main()->fieldOfView, 40, 0.01);
}

}  // namespace
}  // namespace orbis
