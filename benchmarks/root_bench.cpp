/*
 * Times the running root controller and pure Lua work, mostly in pairs where `ours` is measured
 * against a cheaper `baseline` and `atMost` bounds the ratio. RunningGame packs a minimal game
 * into a temporary folder and steps the engine until its start is over, so benchmarks of the
 * controller begin from a live game; the others need only a LuaVM. Setup stays before the `for
 * (auto _ : state)` loop, which alone is timed. The Benchmark constants at the end tie the
 * functions together.
 */
#include <lua.hpp>

#include "core/lua/lua_host.h"
#include "core/lua/lua_table_expand.h"
#include "engine/assets/packer.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/engine.h"
#include "harness/bench.h"
#include "root/game_controller.h"
#include "support/minimal_game.h"
#include "support/temp_folder.h"

namespace orbis {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kCoCalls = 10'000;
// The chunk returns a function, which is what DoString hands back. Its endless loop keeps a
// coroutine alive after each resume.
constexpr const char* kHandler = "return function() while true do coroutine.yield() end end";

/// About 1 MB as text.
constexpr const char* kMails = R"(
  local mails = {}
  for index = 1, 5000 do
    mails[index] = {
      id = 100000 + index, title = "Battle report " .. index, read = index % 2 == 0, power = index * 1.37,
      body = "Your march has reached the fort and returned with its spoils.", rewards = {index, 250, 12},
    }
  end
  return mails
)";

class RunningGame {
 public:
  RunningGame() {
    Console::SetEcho(false);
    // The engine member is already constructed here, but the files must be written and packed
    // before the scene is loaded.
    for (const auto& file : MinimalGame()) m_Folder.Write("Assets/" + file.first, file.second);
    PackGame(m_Folder.path());
    SceneManager::LoadScene("Init");
    while (root().isStarting() && !m_Engine.exitCode()) Step();
    // The loop above ends on a finished start or on an exit code, and only the second is a
    // failure.
    if (m_Engine.exitCode()) throw Error("the game did not start");
  }

  void Step() { m_Engine.Step(kFrame); }
  GameController& root() { return *GameController::instance(); }

 private:
  // Declared before the engine, which takes its paths from it, and so destroyed after it.
  TempFolder m_Folder;
  Engine m_Engine{{m_Folder / "Assets", m_Folder / "Streaming", m_Folder / "Persistent"}};
};

void ResumeCoCalls(benchmark::State& state) {
  RunningGame game;
  const auto handler = LuaHost::Require().DoString<LuaFunctionRef>(kHandler);
  // None of these coroutines finishes, so the count to resume stays at 10,000 from one timed
  // update to the next.
  for (int count = 0; count < kCoCalls; ++count) game.root().LuaCoCall(handler);
  for (auto _ : state) game.root().CallLogicUpdate();
}

void ResumeBare(benchmark::State& state) {
  LuaVM vm;
  vm.globals().Set("handler", vm.DoString<LuaFunctionRef>(kHandler));
  std::vector<lua_State*> threads;
  for (int count = 0; count < kCoCalls; ++count) {
    // The new thread gets the handler on its own stack, where the first lua_resume expects the
    // function to start.
    lua_getglobal(threads.emplace_back(lua_newthread(vm.state())), "handler");
    // Pops the thread from the main stack and anchors it in the registry; otherwise the collector
    // could free it once popped, while the vector holds only a raw pointer.
    luaL_ref(vm.state(), LUA_REGISTRYINDEX);
  }
  for (auto _ : state) {
    for (lua_State* thread : threads) lua_resume(thread, 0);
  }
}

void IdleFrame(benchmark::State& state) {
  RunningGame game;
  // Both the timer and the coroutine wait for infinity, so they stay pending and an idle frame
  // still has them to deal with.
  LuaHost::Require().DoString(R"(
    local timer = Timer()
    timer.utctime = math.huge
    timer.luaInterval = function() end
    root.gameTime:AddTimer(timer)
    CoController.Spawn(CoController.WaitSeconds, math.huge)
  )");
  // Waits for the worker that builds the word filter, whose allocations would count too.
  game.root().HasDirtyWord("");
  for (int frame = 0; frame < 100; ++frame) game.Step();
  // Created after 100 warm-up frames, so that buffers which grow at first use do not count.
  const NoAllocation check(state);
  for (auto _ : state) game.Step();
}

/// Words of random letters, each followed by `separator`.
std::string Words(int count, int shortest, int longest, char separator) {
  Random random(count);
  std::string words;
  for (int word = 0; word < count; ++word) {
    // The upper bound is exclusive: lengths 6 to 12 need Range(6, 13), and offsets 0 to 25 give
    // 'a' to 'z'.
    for (int left = random.Range(shortest, longest + 1); left > 0; --left) words += 'a' + random.Range(0, 26);
    words += separator;
  }
  return words;
}

template <int kWords>
void FilterChat(benchmark::State& state) {
  RunningGame game;
  game.root().BuildDirtyWords(Words(kWords, 6, 12, '\n'));
  // Clean and all different, so that each is read to its end and none is learnt by the processor.
  std::vector<std::string> messages;
  const std::string chat = Words(20'001, 2, 9, ' ');
  // A word and its space average 6.5 characters, so the chat holds about 130,000, or 1,300 slices
  // of 100. That leaves some 300 to spare for slices the filter rejects.
  for (size_t start = 0; messages.size() < 1000; start += 100) {
    if (!game.root().HasDirtyWord(chat.substr(start, 100))) messages.push_back(chat.substr(start, 100));
  }
  for (auto _ : state) {
    for (const std::string& message : messages) benchmark::DoNotOptimize(game.root().HasDirtyWord(message));
  }
}

void FormatTable(benchmark::State& state) {
  LuaVM vm;
  const auto mails = vm.DoString<LuaTableRef>(kMails);
  for (auto _ : state) benchmark::DoNotOptimize(LuaTableExpand::Format(mails));
}

void EncodeJson(benchmark::State& state) {
  LuaVM vm;
  const auto mails = vm.DoString<LuaTableRef>(kMails);
  // Fetched once, so that the loop times the encoding without `require`.
  const auto encode = vm.DoString<LuaFunctionRef>("return require('cjson').encode");
  for (auto _ : state) encode.Call(mails);
}

const Benchmark kResume(
    {.name = "Resuming 10,000 co-calls / bare lua_resume", .ours = ResumeCoCalls, .baseline = ResumeBare, .atMost = 2});
const Benchmark kIdle({.name = "An idle frame of the root", .ours = IdleFrame});
// The word list grows a hundredfold while the time may only triple.
const Benchmark kFilter({.name = "HasDirtyWord on 1,000 messages, 50,000 words / 500",
                         .ours = FilterChat<50'000>,
                         .baseline = FilterChat<500>,
                         .atMost = 3});
const Benchmark kFormat(
    {.name = "Format of a 1 MB table / cjson", .ours = FormatTable, .baseline = EncodeJson, .atMost = 3});

}  // namespace
}  // namespace orbis
