/*
 * Runs the game frame by frame with Step() and checks, in order, what the scripts recorded through
 * note(), which TakeNotes() then hands over. The order of the notes is the order of work inside a
 * frame: timers, Update, calls queued by other threads, payments, then the resumes of coroutines.
 * Work enters from Lua text, from worker threads, from pushed payments and from scene components,
 * so a note shows both that it ran and in which frame.
 */
#include <thread>

#include "core/lua/lua_table_binder.h"
#include "engine/base/error.h"
#include "support/game_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using FrameTest = GameTest;

// Notes its text in the scripts when the payment is delivered, or throws if the text is empty,
// which gives the tests a payment that fails on demand.
class PayResult : public IAPOperation {
 public:
  explicit PayResult(std::string text) : m_Text(std::move(text)) {}

  void DOIAPCallback() override {
    if (m_Text.empty()) throw Error("a bad receipt");
    GameController::instance()->LuaCall("note", m_Text);
  }

 private:
  std::string m_Text;
};

// Joining before the return lets the work capture locals by reference, and guarantees that
// whatever it queued is there at the next Step().
void OnAnotherThread(const std::function<void()>& work) { std::jthread(work).join(); }

TEST_F(FrameTest, RunsTimersUpdateOtherThreadsCallsPaymentsAndCoroutinesInThatOrder) {
  Boot();
  Lua(R"(
    local timer = Timer()
    timer.utctime = math.huge
    timer.luaInterval = function() note("timer") end
    root.gameTime:AddTimer(timer)
    root:LuaCoCall(function() coroutine.yield(); note("resumed") end)
    notes = {}
  )");
  // Pushed before the queued call but expected after it: the frame's own order decides, not the
  // order of arrival.
  root().PushIapOperation(std::make_shared<PayResult>("paid"));
  OnAnotherThread([&] { root().LuaCoCall("note", "queued", true, 1.5f); });
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("timer", "queued true 1.5", "paid", "resumed"));
}

TEST_F(FrameTest, CallsTheScriptsBeatsAndSkipsAMissingOne) {
  Boot(R"(
    function LogicMain.FixedUpdate() note("fixed") end
    function LogicMain.Update() note("update") end
    LogicMain.LateUpdate = nil
  )");
  Step(1, 0.02);
  TakeNotes();
  // Twice the time step of the frame before, so two fixed beats are due ahead of the single
  // update.
  Step(1, 0.04);
  EXPECT_THAT(TakeNotes(), ElementsAre("fixed", "fixed", "update"));
}

TEST_F(FrameTest, StartsTenCallsOfOtherThreadsAFrameWhateverOneOfThemDoes) {
  Boot(R"(
    local start = CoController.Start
    function CoController.Start(handler, number)
      assert(number ~= 3, "no coroutine for you")
      return start(handler, number)
    end
  )");
  const LuaFunctionRef note = root().GetRawLuaFunction("note");
  OnAnotherThread([&] {
    EXPECT_FALSE(GameController::IsMainThread());
    for (int number = 1; number <= 12; ++number) root().LuaCoCall(note, number);
  });
  Step();
  // Calls 1 to 10 start in this frame. Number 3 fails its assert and still uses up one of the ten
  // places, so nine notes come and 11 and 12 wait.
  EXPECT_THAT(TakeNotes(), ElementsAre("1", "2", "4", "5", "6", "7", "8", "9", "10"));
  console.ExpectError("no coroutine for you");
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("11", "12"));
}

TEST_F(FrameTest, ARestartDiscardsWhatOtherThreadsQueued) {
  Boot();
  root().LoadNewGame();
  // No logic controller means the old run is gone and the new one not yet made, so what is queued
  // now belongs to neither.
  StepUntil([&] { return !root().logicController(); });
  OnAnotherThread([&] {
    root().LuaCoCall("note", "stale");
    root().PushIapOperation(std::make_shared<PayResult>("stale"));
  });
  StepUntil([&] { return !root().isStarting(); });
  Step(2);
  EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(FrameTest, ACoroutineIsResumedInItsFirstFrameOnlyIfItStartedBeforeTheResumes) {
  Boot(R"(
    function waiter(name, during)
      root:LuaCoCall(function()
        coroutine.yield()
        note(name)
        if during then waiter(during) end
      end)
    end
    function LogicMain.Update()
      if go then go = false; waiter("early", "late") end
    end
  )");
  Lua("go = true");
  Step();
  // "early" starts in Update, ahead of the resumes, and is resumed in the same frame. It starts
  // "late" during those resumes, so that one stays alive until the next frame.
  EXPECT_THAT(TakeNotes(), ElementsAre("early"));
  EXPECT_EQ(root().liveCoCallCount(), 1u);
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("late"));
  EXPECT_EQ(root().liveCoCallCount(), 0u);
}

TEST_F(FrameTest, AFailingHandlerEndsAloneButAFailingPaymentEndsTheFramesScriptWork) {
  Boot();
  Lua(R"(
    root:LuaCoCall(function() coroutine.yield(); error("lost the plot") end)
    root:LuaCoCall(function() while true do coroutine.yield(); note("alive") end end)
  )");
  Step(2);
  console.ExpectError("lost the plot");
  EXPECT_THAT(TakeNotes(), ElementsAre("alive", "alive"));

  root().PushIapOperation(std::make_shared<PayResult>(""));
  root().PushIapOperation(std::make_shared<PayResult>("paid"));
  // The empty payment throws, which ends the script work before the second payment and the
  // resumes. Both are kept, not lost, and follow in the next frame.
  Step();
  console.ExpectError("a bad receipt");
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("paid", "alive"));

  root().LuaCoCall("No.Such");
  EXPECT_EQ(console.Count("a co-call of No.Such is dropped"), 1);
}

TEST_F(FrameTest, ScriptsMayReEnterTheRoot) {
  Boot(R"(
    function reenter() root:Tick(); root:CallLogicUpdate() end
    function LogicMain.Update() note("update"); reenter() end
    function LogicMain.LateUpdate() root:CallLogicLateUpdate() end
  )");
  TakeNotes();
  Lua("root:LuaCoCall(function() reenter(); coroutine.yield(); reenter(); note('done') end)");
  Step();
  // Update calls reenter(), which calls Update again, so the count stays finite only if nested
  // calls are turned away. Three notes fit one from the coroutine's start, one from the frame and
  // one from the resume.
  EXPECT_THAT(TakeNotes(), ElementsAre("update", "update", "update", "done"));

  Lua("local function again() root:LuaCoCall(again) end; again()");
  console.ExpectError("nested too deeply");
}

TEST_F(FrameTest, DefersCallsByFramesAndAfterRoutines) {
  Boot();
  // The inner lambda captures nothing, so its coroutine can go on after the temporary closure has
  // been destroyed.
  lua().globals().Set("wait", std::function([] { return []() -> Routine { co_await Frames(2); }(); }));
  Lua(R"(
    local first = Engine.Time.frameCount
    local function stamp(name) return function() note(name, Engine.Time.frameCount - first) end end
    root:DoLuaFrames(stamp("frames"), 3)
    root:SetCoroutineComplete(wait(), stamp("routine"))
    root:SetCoroutineComplete(wait(), nil)
    root:DoNextFrame(stamp("next"))
  )");
  Step(5);
  // Due frames set the order: DoNextFrame was registered last and comes first. The routine with a
  // nil callback adds nothing.
  EXPECT_THAT(TakeNotes(), ElementsAre("next 1", "routine 2", "frames 3"));
}

TEST_F(FrameTest, ComponentsInContentReachScriptsAsCoCalls) {
  Boot("function Greet() note('hello') end");
  SceneObject& object = Spawn(R"({"components": [
    {"type": "LuaStartCoCall", "CallName": "Greet"}, {"type": "LuaStartCoCall"}, {"type": "LuaTableBinder"}]})");
  object.SendMessage("OnButtonClick");
  Step();
  EXPECT_THAT(TakeNotes(), IsEmpty());
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("hello"));

  object.GetComponent<LuaTableBinder>()->luaTable =
      Lua<LuaTableRef>("return {name = 'gate', OnPointerUp = function(self) coroutine.yield(); note(self.name) end}");
  // The table has no OnPointerDown, so this message must pass without effect. OnPointerUp receives
  // the table as self and may yield.
  object.SendMessage("OnPointerDown");
  object.SendMessage("OnPointerUp");
  Step();
  EXPECT_THAT(TakeNotes(), ElementsAre("gate"));
}

}  // namespace
}  // namespace orbis
