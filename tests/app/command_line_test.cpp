/*
 * Runs the built `orbis` program as a child process and checks its exit codes, its output and the
 * files it leaves. A fresh temporary folder for each test holds a small sound game, a second
 * project with a broken reference, and the data folder, so no run depends on another test. Tests
 * that change the game write into that folder between runs, which makes the order of runs within a
 * test matter.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/render/picture.h"
#include "support/child_process.h"
#include "support/project_paths.h"
#include "support/temp_folder.h"

namespace orbis {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
 protected:
  // Both projects have a bundle named units. The one in `unsound` names a template that no file
  // provides, so packing it has to fail, while Broken.json spoils a scene of `game` without
  // touching its bundles.
  CommandLine() {
    folder.Write("game/Assets/Scenes/Init.json", R"({"objects": [{"components": [{"type": "Camera"}]}]})");
    folder.Write("game/Assets/Scenes/Broken.json", R"({"objects": [{"name": "Odd", "colour": 1}]})");
    folder.Write("game/Assets/Bundles/units/Hero.json", "{}");
    folder.Write("unsound/Assets/Bundles/units/Hero.json", R"({"template": "@units/Gone"})");
  }

  ChildProcess Orbis(const std::vector<std::string>& arguments) const {
    // `env` sets the data folder for the child alone, so what a run saves lands in the temporary
    // folder and not in the user's own.
    std::vector<std::string> command = {"env", "XDG_DATA_HOME=" + (folder / "data").string(), BuiltProgram("orbis")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return ChildProcess(command);
  }

  // `game` is built from `folder`, so `folder` has to be declared first.
  TempFolder folder;
  const std::string game = folder / "game";
};

TEST_F(CommandLine, ExitsWithACodeThatSaysWhatHappened) {
  // Code 0 is success, 2 a command line that can't be understood, and 1 a sound command line whose
  // project or scene fails. For example, "100x0" has the right form but a height of zero, and
  // still counts as a usage error.
  const std::tuple<std::vector<std::string>, int, std::string> kCases[] = {
      {{"--help"}, 0, "pack"},
      {{"run", "--help"}, 0, "--screenshot"},
      {{"--version"}, 0, "orbis "},
      {{"pack", game}, 0, "2 bundles written"},
      {{}, 2, "--help"},
      {{"run"}, 2, "GAME"},
      {{"run", game, "--size", "100"}, 2, "WxH"},
      {{"run", game, "--size", "100x0"}, 2, "WxH"},
      {{"run", game, "--frames", "-1"}, 2, "--frames"},
      {{"pack", folder / "unsound"}, 1, "there is no asset @units/Gone"},
      {{"run", folder / "nowhere"}, 1, "has no Assets folder"},
      {{"run", game, "--headless", "--scene", "Gone"}, 1, "there is no scene \"Gone\""},
      {{"run", game, "--headless", "--scene", "Broken"}, 1, "Scenes/Broken.json: object \"Odd\""},
  };
  for (const auto& [arguments, exitCode, text] : kCases) {
    const ProcessResult result = Orbis(arguments).Wait();
    EXPECT_EQ(result.exitCode, exitCode) << result.output;
    EXPECT_THAT(result.output, HasSubstr(text));
  }
}

TEST_F(CommandLine, RunsItsFramesAndSavesTheLast) {
  const Path shot = folder / "shots/last.png";
  ChildProcess orbis =
      Orbis({"run", game, "--headless", "--fast", "--frames", "3", "--size", "40x60", "--screenshot", shot});
  ASSERT_EQ(orbis.Wait().exitCode, 0) << orbis.output();
  const Picture picture = Picture::Decode(ReadFile(shot));
  EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(40, 60));
  // The data folder gets a subfolder named after the game's folder, below the XDG_DATA_HOME that
  // the fixture sets.
  EXPECT_TRUE(is_directory(folder / "data/orbis/game"));
}

TEST_F(CommandLine, PacksWhatChangedBeforeItPlaysUnlessToldToPlayWhatIsPacked) {
  const Path bundle = folder / "game/Streaming/Bundles/units";
  const auto play = [this](std::vector<std::string> options) {
    options.insert(options.begin(), {"run", game, "--headless", "--fast", "--frames", "1"});
    const ProcessResult result = Orbis(options).Wait();
    EXPECT_EQ(result.exitCode, 0) << result.output;
    return result.output;
  };
  // With --packed the run neither packs nor creates the bundle, even where none exists yet. The
  // plain run after it packs, and a second plain run finds nothing changed and says nothing of
  // packing.
  EXPECT_THAT(play({"--packed"}), testing::Not(HasSubstr("Packed")));
  EXPECT_FALSE(exists(bundle));
  EXPECT_THAT(play({}), HasSubstr("2 bundles written"));
  const std::string first = ReadFile(bundle);
  EXPECT_THAT(play({}), testing::Not(HasSubstr("Packed")));

  folder.Write("game/Assets/Bundles/units/Hero.json", R"({"name": "Knight"})");
  play({"--packed"});
  // The asset has changed, but --packed leaves the bundle's bytes as they were. The next plain run
  // notices the change and writes it again.
  EXPECT_EQ(ReadFile(bundle), first);
  EXPECT_THAT(play({}), HasSubstr("2 bundles written"));
  EXPECT_NE(ReadFile(bundle), first);

  folder.Write("game/Assets/Bundles/units/Hero.json", R"({"template": "@units/Gone"})");
  // `play` expects exit code 0, so this failing run is started directly.
  const ProcessResult unsound = Orbis({"run", game, "--headless", "--frames", "1"}).Wait();
  EXPECT_EQ(unsound.exitCode, 1);
  EXPECT_THAT(unsound.output, HasSubstr("there is no asset @units/Gone"));
}

TEST_F(CommandLine, StartsWithoutLoadingTheNetworkLibrary) {
  // The loader names each library as it opens it. libcurl and the score that it needs wait for the first request.
  const ProcessResult result = ChildProcess({"env", "LD_DEBUG=files", BuiltProgram("orbis"), "run", game, "--headless",
                                             "--fast", "--frames", "1", "--persistent", folder / "data"})
                                   .Wait();
  EXPECT_EQ(result.exitCode, 0) << result.output;
  // This line proves that the loader's log was captured at all; without it the absence of libcurl
  // below would also hold for an empty log.
  EXPECT_THAT(result.output, HasSubstr("libSDL2"));
  EXPECT_THAT(result.output, testing::Not(HasSubstr("libcurl")));
}

TEST_F(CommandLine, QuitsInOrderWhenInterrupted) {
  // Without a bundle manager this component logs an error as it wakes, which shows that the game is running.
  folder.Write("game/Assets/Scenes/Init.json", R"({"objects": [{"components": [{"type": "AsyncLoadingPrefab"}]}]})");
  ChildProcess orbis = Orbis({"run", game, "--headless", "--size", "8x8"});
  // The run has no frame limit, so it lasts until the signal, which must not arrive before the
  // game is up. A process killed by SIGTERM would not report 0, so that code shows an orderly
  // quit.
  ASSERT_TRUE(orbis.AwaitOutput("ResourceManager"));
  orbis.Signal(SIGTERM);
  EXPECT_EQ(orbis.Wait().exitCode, 0) << orbis.output();
}

}  // namespace
}  // namespace orbis
