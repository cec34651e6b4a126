/*
 * Runs engines on one temporary folder and drives them frame by frame on a clock moved by hand. A
 * restart keeps the folder, the clock and the console watch, so saved files, elapsed time and
 * untaken errors carry over to the next engine.
 */
#include "support/engine_test.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/scene/document.h"

namespace orbis {

std::chrono::system_clock::time_point SteppedClock::UtcNow() const {
  // `SetUtc` subtracts the elapsed time that is added here: set to 1000 after 5 seconds, the start
  // becomes 995 and the sum is 1000. The rounding is needed because a floating-point duration does
  // not convert implicitly to the clock's whole ticks.
  const std::chrono::duration<double> since1970(m_UtcAtStart + m_Elapsed);
  return std::chrono::system_clock::time_point(std::chrono::round<std::chrono::microseconds>(since1970));
}

EngineTest::EngineTest() {
  for (const char* name : {"Assets", "Streaming", "Persistent"}) std::filesystem::create_directory(folder / name);
  RestartEngine();
}

void EngineTest::RestartEngine() {
  // Without this, the new engine would be constructed while the former still exists, as the
  // assignment below destroys the old one last.
  StopEngine();
  m_Engine = std::make_unique<Engine>(EngineSettings{.dataFolder = folder / "Assets",
                                                     .streamingFolder = folder / "Streaming",
                                                     .persistentFolder = folder / "Persistent",
                                                     .seed = 1,
                                                     .systemClock = clock});
}

void EngineTest::StopEngine() {
  // The Lua state goes first, while the engine still exists.
  m_Lua = nullptr;
  m_Engine = nullptr;
}

void EngineTest::Step(int frames, double seconds) {
  for (int frame = 0; frame < frames; ++frame) {
    // Moved before the frame, so that code in the frame reads the new time.
    clock->Advance(seconds);
    m_Engine->Step(seconds);
  }
}

bool EngineTest::StepUntil(const std::function<bool()>& done) {
  // Taken from the real clock, because the stepped one moves with each frame however long that
  // really takes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "what the test waited for never happened";
      return false;
    }
    Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

Ref<SceneObject> EngineTest::Template(std::string_view json) { return ReadTemplate(ParseJson(json), {"test.json"}); }

LuaVM& EngineTest::lua() {
  if (!m_Lua) m_Lua = std::make_unique<LuaVM>();
  return *m_Lua;
}

std::string EngineTest::LuaError(std::string_view script) {
  return ErrorOf([&] { Lua(script); });
}

// Only exceptions derived from `std::exception` become text; others pass through to the caller.
std::string ErrorOf(const std::function<void()>& work) {
  try {
    work();
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace orbis
