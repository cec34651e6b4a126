/*
 * Makes frames overrun a 20 ms limit and reads the watchdog's reports from the console. A report
 * names the script work that was running and adds a Lua traceback where a hook can run, which is
 * not so inside a compiled loop. The watch covers just the time between FrameBegan() and
 * FrameEnded(), so Lua text run outside WatchedStep() is not timed.
 */
#include "core/lua/frame_watchdog.h"
#include "support/game_test.h"

namespace orbis {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;

/// Spin for `Seconds` once resumed, interpreted or compiled.
constexpr const char* kSpinners = R"(
  function Interpreted()
    coroutine.yield()
    local began = os.clock()
    while os.clock() - began < Seconds do end
  end
  jit.off(Interpreted, true)
  -- One trace, which loops without leaving it for the interpreter, and so without a hook.
  function Compiled()
    coroutine.yield()
    local sum = 0
    for i = 1, 1e8 do sum = sum + i % 7 end
    return sum
  end
  function LogicMain.Update() if Spin then Spin() end end
)";

class WatchdogTest : public GameTest {
 protected:
  /// A frame with the watchdog on.
  void WatchedStep() {
    watchdog.FrameBegan();
    Step();
    watchdog.FrameEnded();
  }

  // Searches all the lines kept so far, so the number of reports adds up over a test.
  std::vector<std::string> Reports() const {
    std::vector<std::string> reports;
    for (const std::string& line : console.lines()) {
      if (line.starts_with("The frame has run for")) reports.push_back(line);
    }
    return reports;
  }

  FrameWatchdog watchdog{20ms};
};

TEST_F(WatchdogTest, AFrameThatRunsTooLongIsReportedOnceWithWhatItRan) {
  Boot(kSpinners);
  // Half a second is 25 times the limit, yet the frame may be reported once only.
  Lua("Seconds = 0.5; root:LuaCoCall(Interpreted)");
  WatchedStep();
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_THAT(Reports()[0],
              AllOf(HasSubstr("in the resume of the co-call LuaScripts/Test.lua:2"), HasSubstr("stack traceback"),
                    HasSubstr("LuaScripts/Test.lua:5: in function <LuaScripts/Test.lua:2>")));

  // The second frame is quick, and the third spins in compiled code, where Lua takes no hooks.
  Lua("root:LuaCoCall(Compiled)");
  WatchedStep();
  WatchedStep();
  ASSERT_EQ(Reports().size(), 2u);
  EXPECT_THAT(Reports()[1],
              AllOf(HasSubstr("in the resume of the co-call LuaScripts/Test.lua:9"), HasSubstr("no traceback")));

  // Spin clears itself when done, so just one frame is slow.
  Lua("function Spin() local began = os.clock() while os.clock() - began < 0.3 do end Spin = nil end");
  WatchedStep();
  ASSERT_EQ(Reports().size(), 3u);
  EXPECT_THAT(Reports()[2], AllOf(HasSubstr("in LogicMain.Update"), HasSubstr("in function 'Spin'")));
  console.ExpectError("The frame has run for", 3);
}

TEST_F(WatchdogTest, AQuickFrameIsNeverReported) {
  Boot(kSpinners);
  // Spinning for 5 ms is a quarter of the limit, and the coroutine ends after that one resume.
  Lua("Seconds = 0.005; root:LuaCoCall(Interpreted)");
  for (int frame = 0; frame < 5; ++frame) WatchedStep();
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace orbis
