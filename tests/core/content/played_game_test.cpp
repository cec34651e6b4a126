/*
 * Plays a scripted game as a separate process and reads the order of bundle unloads from its
 * output. The hero holds "units" during the first collection, so that bundle and "gear" may go
 * after frame 60 but not before. The script's own print carries the log's prefix to mark that
 * moment among the filtered lines.
 */
#include "support/end_to_end_test.h"

namespace orbis {
namespace {

using PlayedGame = EndToEndTest;

TEST_F(PlayedGame, UnloadsABundleAndThenItsDependency) {
  WriteAsset("Bundles/gear/Sword.json", "{}");
  WriteAsset("Bundles/units/Hero.json", R"({"children": [{"template": "@gear/Sword"}]})");
  const ProcessResult result = PlayScript(R"lua(
    local Content, frame, hero = Game.ResourceController, 0
    function LogicMain.Update()
      frame = frame + 1
      if frame == 1 then hero = Content.LoadObject("units/Hero") end
      if frame == 60 then Engine.Object.DestroyImmediate(hero); print("Unload AssetBundle ---> the hero has gone") end
      if frame == 1 or frame == 60 then Content.CollectUnloadAsset() end
      if frame == 120 then Engine.Application.Quit() end
    end)lua");
  EXPECT_EQ(result.exitCode, 0) << result.output;
  EXPECT_THAT(result.Lines("Unload AssetBundle ---> "),
              testing::ElementsAre("localization", "the hero has gone", "units", "gear"))
      << result.output;
}

}  // namespace
}  // namespace orbis
