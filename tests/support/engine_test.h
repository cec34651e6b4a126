#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <functional>

#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/script/lua_vm.h"
#include "support/console_watch.h"
#include "support/matchers.h"
#include "support/temp_folder.h"

namespace orbis {

/// Device clocks that move only when they are told to.
class SteppedClock : public SystemClock {
 public:
  std::chrono::system_clock::time_point UtcNow() const override;
  double MonotonicSeconds() const override { return m_Elapsed; }

  void Advance(double seconds) { m_Elapsed = m_Elapsed + seconds; }
  void SetUtc(double secondsSince1970) { m_UtcAtStart = secondsSince1970 - m_Elapsed; }

 private:
  std::atomic<double> m_Elapsed = 0;
  std::atomic<double> m_UtcAtStart = 1'700'000'000;
};

/// A new engine on a throwaway game folder, stepped by hand. Any console error that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  EngineTest();

  Engine& engine() { return *m_Engine; }
  /// Ends the engine and starts another on the same folders, as a second run of the game would.
  void RestartEngine();
  void StopEngine();

  void Step(int frames = 1, double seconds = kFrame);
  void StepFor(double seconds) { Step(RoundToInt(seconds / kFrame)); }
  /// Steps until `done`, giving other threads their turn; fails the test after a real half minute.
  bool StepUntil(const std::function<bool()>& done);

  /// A template from JSON text that refers to no assets.
  static Ref<SceneObject> Template(std::string_view json);
  static SceneObject& Spawn(std::string_view json, Transform* parent = nullptr) {
    return Instantiate(*Template(json), parent);
  }

  /// A bare Lua state, made on first use; a fixture that runs a game answers the game's.
  virtual LuaVM& lua();
  template <class R = void>
  R Lua(std::string_view script) {
    return lua().DoString<R>(script, "test");
  }
  /// The text of the error that the script raises; empty if it raises none.
  std::string LuaError(std::string_view script);

  ConsoleWatch console;
  /// Holds the data folder "Assets", the streaming folder "Streaming" and the persistent folder "Persistent".
  TempFolder folder;
  std::shared_ptr<SteppedClock> clock = std::make_shared<SteppedClock>();

 private:
  std::unique_ptr<Engine> m_Engine;
  std::unique_ptr<LuaVM> m_Lua;
};

/// The text of the exception that `work` throws; empty if it throws none.
std::string ErrorOf(const std::function<void()>& work);

}  // namespace orbis
