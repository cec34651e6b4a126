/*
 * Reads the command line and either packs a game or runs it. Both subcommands fill the same
 * RunOptions, though only "run" offers more than the folder. Usage errors end in code 2 and
 * exceptions in code 1; otherwise the chosen command decides the code.
 */
#include <CLI/CLI.hpp>
#include <charconv>

#include "app/registration.h"
#include "app/run_game.h"
#include "engine/assets/packer.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
constexpr int kLongestSide = 8192;

Vector2Int ParseSize(const std::string& text) {
  const std::vector<std::string_view> sides = Split(text, 'x');
  Vector2Int size;
  for (int axis = 0; axis < 2; ++axis) {
    // Any count of sides but two, as in "540x960x2", makes both empty and so fails below.
    const std::string_view side = sides.size() == 2 ? sides[axis] : "";
    const char* end = side.data() + side.size();
    // For an empty or overflowing side from_chars still stops at the end and leaves size[axis] as
    // it was. The range check is what rejects these, so the axis must start outside 1 to 8192. In
    // "540x96a" it stops at the "a" instead.
    if (std::from_chars(side.data(), end, size[axis]).ptr != end || size[axis] < 1 || size[axis] > kLongestSide) {
      throw CLI::ValidationError("--size", fmt::format("expected WxH, each from 1 to {}", kLongestSide));
    }
  }
  return size;
}

void AddRunOptions(CLI::App& run, RunOptions& options) {
  run.add_option("--scene", options.scene, "The built-in scene to start from")
      ->type_name("NAME")
      ->capture_default_str();
  run.add_option("--persistent", options.persistent, "Where saves, logs and updates go [the XDG data folder]")
      ->type_name("DIR");
  run.add_option_function<std::string>(
         "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The screen, in pixels")
      ->type_name("WxH")
      ->default_str(fmt::format("{}x{}", options.size.x, options.size.y));
  run.add_flag("--headless", options.headless, "No window and no sound device");
  run.add_flag("--fast", options.fast, "Steps of 1/60 s, without waiting");
  // At least 1, because RunFrames compares the count before each frame.
  run.add_option("--frames", options.frames, "Quit after so many frames")
      ->type_name("N")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
  run.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->type_name("FILE");
  run.add_flag("--packed", options.packed, "Play the bundles as last packed, without packing what changed");
}

int Pack(const Path& game) {
  const PackSummary summary = PackGame(game);
  Console::Info(fmt::format("Packed {}: {} bundles written, {} unchanged, {} removed", game.string(), summary.written,
                            summary.unchanged, summary.removed));
  return 0;
}

int Main(int argc, char** argv) {
  RunOptions options;
  CLI::App app("The client framework of a mobile strategy game.", "orbis");
  app.set_version_flag("--version", "orbis " ORBIS_VERSION);
  app.require_subcommand(1);
  CLI::App* pack = app.add_subcommand("pack", "Turn GAME/Assets into GAME/Streaming/Bundles");
  CLI::App* run = app.add_subcommand("run", "Pack what changed in a game, then play it");
  for (CLI::App* command : {pack, run}) {
    command->add_option("GAME", options.game, "The game's folder")->type_name("")->required();
  }
  AddRunOptions(*run, options);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Asking for help or the version also arrives here as an exception, for which exit prints the
    // text and answers 0. A bad --size does too, since ValidationError is a ParseError.
    return app.exit(error) == 0 ? 0 : kBadUsage;
  }
  // Only after parsing, so that help and usage errors do not pay for it.
  RegisterAllTypes();
  return *pack ? Pack(options.game) : RunGame(options);
}

}  // namespace
}  // namespace orbis

int main(int argc, char** argv) {
  // Stays at failure when Main throws, since the assignment is then never reached.
  int exitCode = orbis::kFailure;
  orbis::Guarded([&] { exitCode = orbis::Main(argc, argv); });
  return exitCode;
}
