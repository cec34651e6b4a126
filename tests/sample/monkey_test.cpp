#include <cstdlib>
#include <iostream>
#include <random>

#include "server/sample_server.h"
#include "support/game_test.h"
#include "support/player.h"
#include "support/project_paths.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

/// ORBIS_MONKEY_FRAMES asks for another number of frames, for a quick look or a long night, and ORBIS_MONKEY_SEED for
/// other hands, or for the hands of a run that failed.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer's frames are many times slower; its share is to catch misuse, which a tenth of the frames reaches too.
constexpr uint32_t kFrames = 10'000;
#else
constexpr uint32_t kFrames = 100'000;
#endif

uint32_t MonkeySetting(const char* variable, uint32_t byDefault) {
  const char* asked = std::getenv(variable);
  return asked ? static_cast<uint32_t>(std::strtoul(asked, nullptr, 10)) : byDefault;
}

/// The whole sample against its server, in the hands of a monkey that taps, drags and pinches anywhere, and now and
/// then restarts the game or has the server drop its connections.
class SampleMonkeyTest : public GameTest {
 protected:
  struct Measure {
    size_t objects, references;
    double luaKilobytes;
  };

  /// The game ends before the server, or it would log the loss.
  void TearDown() override { StopEngine(); }

  int Below(int bound) { return static_cast<int>(random() % static_cast<uint32_t>(bound)); }
  Vector2 AnyPoint() {
    const Vector2Int size = engine().screen().size;
    return {static_cast<float>(Below(size.x)), static_cast<float>(Below(size.y))};
  }

  /// One random deed; answers false once a console error nobody expected has come, so that the run stops there.
  bool Act() {
    const int roll = Below(1000);
    if (roll < 2) {
      root().LoadNewGame();
    } else if (roll < 5) {
      server.game.ForEachSession([](GameSession& session) { session.Close(); });
    } else if (roll < 600) {
      hands.Tap(AnyPoint());
    } else if (roll < 800) {
      hands.Drag(AnyPoint(), AnyPoint(), 2 + Below(20));
    } else if (roll < 900) {
      hands.Pinch(AnyPoint(), 50 + Below(400), 50 + Below(400), 2 + Below(20));
    } else {
      for (int wait = Below(120); wait >= 0; --wait) Frame();
    }
    // The game says so in its language when the line goes, and that is all it should say.
    losses += console.TakeErrors("检测到断线");
    return console.untakenErrors() == 0;
  }

  /// Plays until `until` frames have passed in all; false if it stopped at an error.
  bool Play(int until) {
    while (frames < until) {
      if (!Act()) return false;
    }
    return true;
  }

  /// From a restart onto the map, with the player logged in anew, so that every measure sees the same game.
  Measure Settle() {
    Lua("local profile = require('Features.Profile') profile.data.autoLogin = true profile.Save()");
    root().LoadNewGame();
    Frame();
    StepUntil([&] {
      return !root().isStarting() && root().GetUI("Hud") && !root().GetUI("Loading") &&
             Lua<bool>("return require('Scenes').current == 'World'");
    });
    SettleFreeing();
    return Measure{engine().objects().count(), lua().referenceCount(), LuaKilobytes()};
  }

  void Frame() {
    Step();
    ++frames;
  }

  SampleServer server{SampleFolder()};
  std::mt19937 random;
  Player hands{[this] { Frame(); }};
  int frames = 0;
  int losses = 0;
};

TEST_F(SampleMonkeyTest, AHundredThousandFramesOfRandomHandsNeitherCrashNorGrow) {
  const uint32_t seed = MonkeySetting("ORBIS_MONKEY_SEED", 20'261'229);
  SCOPED_TRACE(fmt::format("monkey seed {}", seed));
  // Said at once too, for a run that ends in a crash.
  std::cout << fmt::format("monkey seed {}\n", seed) << std::flush;
  random.seed(seed);
  const int total = static_cast<int>(MonkeySetting("ORBIS_MONKEY_FRAMES", kFrames));

  CopySampleGame(folder.path(), server.http.Url());
  RestartEngine();
  Boot();
  // The content update of the first start runs to its end first: the monkey's restarts are for a current game.
  StepUntil([&] {
    return !root().isStarting() &&
           Lua<bool>("return LogicMain.started and require('Features.ContentUpdate').state == 'current'");
  });

  // The first stretch lets caches and the state's own tables grow to their size. Each measure is taken at a fresh
  // start, the one state that the monkey's game can be brought back to; the scripts' state is made anew there, so what
  // is compared is what outlives a run: objects, the handles that the host keeps for scripts, and what the game saves
  // and reads back.
  ASSERT_TRUE(Play(total / 2)) << "stopped at frame " << frames;
  const Measure early = Settle();
  ASSERT_TRUE(Play(total)) << "stopped at frame " << frames;
  const Measure late = Settle();
  // A shared asset that is first needed late (a shader of some text, say) stays for good, so a few objects may come;
  // a leak of one a restart or one a panel would bring dozens.
  EXPECT_LE(late.objects, early.objects + 5);
  EXPECT_EQ(late.references, early.references);
  // From one full collection to the next a fresh state keeps some 12 KB more or less of its 840, so the lowest of a
  // few later measures is held to a band of 3%: wider than that swing, and narrower than what a few kilobytes saved
  // and read back at each restart would add over the second half.
  double leastLater = late.luaKilobytes;
  for (int again = 0; again < 3; ++again) leastLater = std::min(leastLater, Settle().luaKilobytes);
  EXPECT_LT(leastLater, early.luaKilobytes * 1.03);
  std::cout << fmt::format(
      "monkey: {} frames, {} starts, {} lost connections, {} objects, {} references, {:.0f} KB of Lua (after half: "
      "{:.0f})\n",
      frames, console.Count("The game has started."), losses, late.objects, late.references, leastLater,
      early.luaKilobytes);
}

}  // namespace
}  // namespace orbis
