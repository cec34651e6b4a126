/*
 * Plays the sample game twice, as a process of its own, and compares one grass pixel of the two
 * screenshots. The start script is replaced by one that adds only the village feature.
 */
#include "engine/base/text.h"
#include "engine/render/picture.h"
#include "support/end_to_end_test.h"

namespace orbis {
namespace {

using VillageTest = EndToEndTest;

TEST_F(VillageTest, TheSamplesScriptTurnsDayIntoNightOnTheScreenshot) {
  UseSampleGame();
  WriteAsset("LuaScripts/GameEngineInit.lua", R"(
    CoController = require("CoController")
    LogicMain = require("LogicMain")
    LogicMain.AddFeatures({ "Features.Village" }))");
  const std::string cycle = "Bundles/lighting/DayNight.json";
  // The shorter times bring the night within the 100 frames of the second run.
  WriteAsset(cycle, ReplaceAll(ReadFile(folder.path() / "Assets" / cycle), R"("IntervalTime": 20, "TransitionTime": 5)",
                               R"("IntervalTime": 1, "TransitionTime": 0.2)"));
  const auto grassAfter = [&](const std::string& frames) {
    const Path file = folder.path() / "shot.png";
    const ProcessResult run = Play({"--fast", "--frames", frames, "--size", "90x160", "--screenshot", file});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return Picture::Decode(ReadFile(file)).at(8, 4);
  };
  const Color32 day = grassAfter("50");
  // Each run starts the game afresh, so the second passes through the day again before night
  // falls.
  const Color32 night = grassAfter("100");
  EXPECT_GT(day.g, 150);
  EXPECT_GT(day.g, day.b + 50);
  EXPECT_THAT(night.g, testing::AllOf(testing::Gt(20), testing::Lt(80)));
}

}  // namespace
}  // namespace orbis
