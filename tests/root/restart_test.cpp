/*
 * Restarts the game over and over and checks that references, objects, routines and memory do not
 * grow. The start script leaves work open on purpose, such as an endless timer whose callback
 * refers back to it and a coroutine that never returns.
 */
#include <malloc.h>

#include "support/game_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace orbis {
namespace {

// AddressSanitizer brings its own allocator, whose blocks glibc's mallinfo2 does not count.
size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

using RestartTest = GameTest;

TEST_F(RestartTest, TwoHundredRestartsLeaveNothingBehind) {
  WriteAsset("Bundles/props/Flag.json", "{}");
  Boot(R"(
    function LogicMain.StartGame()
      local flag = Game.ResourceController.LoadObject("props/Flag")
      local timer = root.gameTime:GetTimer(flag)
      timer.utctime = math.huge
      timer.luaInterval = function() return timer end
      root.playerSetting:ReadTable("missing")
      root:DoLuaFrames(function() end, 2)
      while true do coroutine.yield() end
    end
  )");
  // The watch would keep every line.
  Console::SetEnabled(false);
  const auto restart = [this](int times) {
    for (int time = 0; time < times; ++time) RestartGame();
    // Three frames outlast the call that the script deferred by two, so it is not counted.
    Step(3);
    lua().CollectGarbage();
  };
  // What fills up only in the first runs becomes part of the baseline.
  restart(5);
  const size_t references = lua().referenceCount();
  const size_t objects = engine().objects().count();
  const size_t routines = engine().routines().count();
  const size_t luaBytes = lua().memoryBytes();
  const size_t heapBytes = HeapBytes();

  restart(200);
  Console::SetEnabled(true);
  // The endless StartGame coroutine of the current run.
  EXPECT_EQ(root().liveCoCallCount(), 1u);
  EXPECT_EQ(lua().referenceCount(), references);
  EXPECT_EQ(engine().objects().count(), objects);
  EXPECT_EQ(engine().routines().count(), routines);
  EXPECT_LT(lua().memoryBytes(), luaBytes * 1.1);
  // The slack is for the allocator's own caches.
  EXPECT_LT(HeapBytes(), heapBytes + 64 * 1024);
}

}  // namespace
}  // namespace orbis
