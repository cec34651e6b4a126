/*
 * Plays one game from its folder to an exit code. RunGame settles the folders, packs what changed,
 * builds the engine and the display, loads the scene and then steps frames until the game quits, a
 * signal arrives or the frame limit is reached. The order of its locals matters, since they are
 * destroyed in reverse: the display goes before the engine, and the signal watch goes last.
 */
#include "app/run_game.h"

#include <cstdlib>
#include <random>

#include "app/frame_pacer.h"
#include "app/interruption.h"
#include "core/lua/frame_watchdog.h"
#include "engine/assets/packer.h"
#include "engine/assets/scene_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_device.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/input/player_presence.h"
#include "engine/input/window_input.h"
#include "engine/render/display.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

constexpr double kFramePeriod = 1.0 / 60;

Path UserDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored, as if it were unset.
  if (data && Path(data).is_absolute()) return data;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw Error("there is no home folder: give --persistent");
  return Path(home) / ".local" / "share";
}

EngineSettings SettingsFor(const RunOptions& options) {
  namespace fs = std::filesystem;
  if (!fs::is_directory(options.game / "Assets")) throw Error("{} has no Assets folder", options.game.string());
  // Resolved first, because filename() of "games/demo/" or "." would not give the folder's real
  // name, which the persistent folder and the window take.
  const Path game = fs::canonical(options.game);
  const Path persistent =
      options.persistent.empty() ? UserDataFolder() / "orbis" / game.filename() : options.persistent;
  // Must come before canonical below, which throws for a path that does not exist.
  fs::create_directories(persistent);

  EngineSettings settings;
  settings.dataFolder = game / "Assets";
  settings.streamingFolder = game / "Streaming";
  settings.persistentFolder = fs::canonical(persistent);
  settings.seed = std::random_device()();
  settings.screen.size = options.size;
  return settings;
}

/// Null for a headless run that cannot draw and need not.
std::unique_ptr<Display> OpenDisplay(Engine& engine, const RunOptions& options) {
  try {
    return std::make_unique<Display>(engine.settings().dataFolder.parent_path().filename(), options.headless);
  } catch (const Error& error) {
    if (!options.headless || !options.screenshot.empty()) throw;
    Console::Warning(fmt::format("Nothing will be drawn: {}", error.what()));
    return nullptr;
  }
}

void ConnectPlayer(Engine& engine, Display& display) {
  // Holds the engine by reference, so the display must not outlive it.
  display.onEvent = [&engine](const SDL_Event& event) { FeedInput(Input::current(), event, engine.screen().size); };
  engine.services().Provide<TextEntry>(MakeWindowTextEntry());
  Service<PlayerPresence>().connected = true;
  Service<AudioOutput>().open = OpenSpeakers;
}

void RunFrames(Engine& engine, Display* display, const RunOptions& options, Interruption& interruption) {
  FramePacer pacer;
  FrameWatchdog watchdog;
  // Without a limit `frames` is empty, and a count never equals an empty optional, so that test
  // stays true.
  while (!engine.exitCode() && !interruption.requested() && engine.clock().frameCount() != options.frames) {
    // A paused engine takes no step, so even a fast run waits here rather than spinning.
    const double seconds = options.fast && !engine.paused() ? kFramePeriod : pacer.AwaitFrame(kFramePeriod);
    if (display) display->PollEvents();
    watchdog.FrameBegan();
    if (!engine.paused()) engine.Step(seconds);
    watchdog.FrameEnded();
  }
  // From here on no script is interrupted, so the screenshot and the teardown can use them
  // undisturbed.
  interruption.FramesEnded();
}

/// An edit must show in the next run; the packer rewrites only bundles whose content differs, so this costs little.
void PackChanges(const Path& game) {
  const PackSummary summary = PackGame(game);
  if (summary.written + summary.removed == 0) return;
  Console::Info(fmt::format("Packed what changed in {}: {} bundles written, {} removed", game.string(), summary.written,
                            summary.removed));
}

}  // namespace

int RunGame(const RunOptions& options) {
  // Made first so that signals count from the packing on, and destroyed last so that its time
  // limit also covers a teardown that hangs.
  Interruption interruption;
  EngineSettings settings = SettingsFor(options);
  if (!options.packed) PackChanges(options.game);
  Engine engine(std::move(settings));
  const std::unique_ptr<Display> display = OpenDisplay(engine, options);
  // Never null here: OpenDisplay swallows a failure only for a headless run without a screenshot.
  if (!options.headless) ConnectPlayer(engine, *display);
  SceneManager::LoadScene(options.scene);
  RunFrames(engine, display.get(), options, interruption);
  if (!options.screenshot.empty()) SafeWrite(options.screenshot, Graphics::Get().ReadPixels().EncodePng());
  // An interrupted run, or one that used up its frames, has no exit code and answers 0.
  return engine.exitCode().value_or(0);
}

}  // namespace orbis
