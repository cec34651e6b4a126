/*
 * Drives the game clock, its timers and a stopwatch from a clock that the tests set, step and
 * advance. The fixture boots a Lua script that provides the global `time` and a helper for filling
 * in timers. Timer callbacks leave notes, which a test takes afterwards and compares in order, so
 * both the texts and their sequence matter.
 */
#include "core/clock/game_time.h"

#include "core/clock/time_watcher.h"
#include "engine/base/error.h"
#include "support/game_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameTimeTest : public GameTest {
 protected:
  GameTimeTest() {
    Boot(R"(
      time = root.gameTime
      function countdown(timer, seconds, name)
        timer.utctime = time.fUTCTime + seconds
        timer.totaltime = seconds
        timer.luaCall = function() note(name, "ends") end
        timer.luaInterval = function() note(name, string.format("%.1f", timer.lefttime)) end
        return timer
      end
    )");
  }
};

TEST_F(GameTimeTest, FollowsTheServerAcrossRestarts) {
  clock->SetUtc(999'990.25);
  // The server is taken to be 10 whole seconds ahead and the fraction stays the local clock's, so
  // 999990.25 reads as 1000000.25. The 10 survives the restart: 2000.75 becomes 2010.75, which
  // UTCTime rounds to 2011.
  Lua("time.fServerTime = 1000000.9");
  EXPECT_EQ(Lua<int>("return time.UTCTime"), 1'000'000);
  EXPECT_NEAR(Lua<double>("return time.TotalMilliseconds"), 1'000'000'250, 0.01);

  RestartGame();
  clock->SetUtc(2000.75);
  Lua("time:UpdateTime()");
  EXPECT_EQ(Lua<int>("return time.UTCTime"), 2011);
  EXPECT_NEAR(Lua<double>("return time.fUTCTime"), 2010.75, 1e-5);
}

TEST_F(GameTimeTest, ATimerTicksUntilItsEndFinishesOnceAndGoes) {
  Lua("timer = countdown(Timer(), 2.5, 'march'); time:AddTimer(timer)");
  Step(1, 1);
  EXPECT_NEAR(Lua<float>("return timer.value"), 0.75, 1e-3);
  Step(2, 1);
  EXPECT_EQ(root().gameTime()->timers().size(), 1u);
  Step(2, 1);
  EXPECT_THAT(TakeNotes(), ElementsAre("march 2.5", "march 1.5", "march 0.5", "march ends"));
  EXPECT_THAT(root().gameTime()->timers(), IsEmpty());
  EXPECT_TRUE(Lua<bool>("return timer.luaCall == nil"));
}

// GetTimer answers the same timer for the same object. The free timer was added without an object,
// so RemoveTimer finds nothing to take away and it runs on.
TEST_F(GameTimeTest, ATimerEndsSilentlyWithItsOwnerButOneWithoutCannotBeRemoved) {
  for (const char* name : {"fort", "camp"}) lua().globals().Set(name, SceneObject::Create(name));
  Lua(R"(
    assert(countdown(time:GetTimer(fort), 1.5, "fort") == time:GetTimer(fort))
    countdown(time:GetTimer(camp), 1.5, "camp")
    local free = countdown(Timer(), 1.5, "free")
    time:AddTimer(free)
    Engine.Object.DestroyImmediate(fort)
    time:RemoveTimer(camp)
    time:RemoveTimer(free)
    notes = {}
  )");
  Step(2, 1);
  EXPECT_THAT(TakeNotes(), ElementsAre("free 0.5", "free ends"));
  EXPECT_NE(LuaError("time:GetTimer(nil)"), "");
}

// The callback clears the very list it is run from and then fails. The error is logged, and the
// timer added just before it still runs its full course.
TEST_F(GameTimeTest, ATimersFunctionMayDoAnythingToTheClock) {
  Lua(R"(
    local timer = Timer()
    timer.utctime = time.fUTCTime + 0.5
    timer.luaCall = function()
      timer.luaCall = nil
      time.fServerTime = time.UTCTime
      time:ClearTimers()
      time:AddTimer(countdown(Timer(), 1.5, "next"))
      error("after all that")
    end
    time:AddTimer(timer)
  )");
  Step(3, 1);
  console.ExpectError("after all that");
  EXPECT_THAT(TakeNotes(), ElementsAre("next 1.5", "next 0.5", "next ends"));
}

using TimeWatcherTest = EngineTest;

TEST_F(TimeWatcherTest, StopsTheNewestStopwatchFirst) {
  TimeWatcher& watcher = TimeWatcher::instance();
  watcher.Start();
  clock->Advance(1);
  watcher.Start();
  clock->Advance(0.0125);
  // Stopwatches nest: the inner 12.5 ms reads as 12, the outer 1012.5 ms as 1012. A third Stop has
  // no start left to match.
  EXPECT_EQ(watcher.Stop(), 12);
  EXPECT_EQ(watcher.Stop(), 1012);
  EXPECT_THROW(watcher.Stop(), Error);
}

}  // namespace
}  // namespace orbis
