#pragma once

#include <array>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/base/worker_pool.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/scene/services.h"
#include "engine/scene/update_lists.h"

namespace orbis {

/// The points of a frame at which the engine's systems do their work, in order.
enum class FramePhase {
  /// The host reads its events; loads and requests that have ended are delivered.
  Begin,
  Input,
  // The components' fixed steps and `Update` come here, then the routines.
  Tweens,
  Timelines,
  Animation,
  // The components' `LateUpdate` comes here, then the destruction that has been asked for.
  Effects,
  Layout,
  Render,
  // Routines that wait for the end of the frame come last.
};

struct EngineSettings {
  Path dataFolder;
  Path streamingFolder;
  Path persistentFolder;
  uint64_t seed = 0;
  Screen screen;
  std::shared_ptr<SystemClock> systemClock = std::make_shared<SystemClock>();
};

/// One run of a game: its objects, its clock and its services. A process has one at a time; all but `Post`, `workers`,
/// `services` and `settings` belong to the main thread.
class Engine {
 public:
  static void Describe(TypeBuilder<Engine>& type);

  explicit Engine(EngineSettings settings = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Quits, destroys the scenes, raises `stopping`, waits for the workers, then destroys the assets and the services.
  ~Engine();

  /// Throws when none is running.
  static Engine& current() {
    if (!s_Current) ThrowNotRunning();
    return *s_Current;
  }
  static bool isRunning() { return s_Current != nullptr; }

  /// Runs one frame that stands for `seconds` of real time.
  void Step(double seconds);
  Event<>& On(FramePhase phase) { return m_Phases[static_cast<size_t>(phase)]; }
  /// Runs `work` on the main thread at the start of the next frame; it is dropped if there is none.
  void Post(std::function<void()> work);

  bool paused() const { return m_Paused; }
  /// Tells the components that the application went to the background or came back.
  void SetPaused(bool paused);
  /// Asks whoever steps the engine to stop.
  void RequestQuit(int exitCode = 0) { m_ExitCode = m_ExitCode.value_or(exitCode); }
  /// Set once quitting has been asked for.
  std::optional<int> exitCode() const { return m_ExitCode; }
  /// Tells the components, once.
  void Quit();

  const EngineSettings& settings() const { return m_Settings; }
  Screen& screen() { return m_Settings.screen; }
  const SystemClock& systemClock() const { return *m_Settings.systemClock; }
  FrameClock& clock() { return m_Clock; }
  Random& random() { return m_Random; }
  WorkerPool& workers() { return m_Workers; }
  Services& services() { return m_Services; }
  Scenes& scenes() { return m_Scenes; }
  ObjectStore& objects() { return m_Objects; }
  RoutineRunner& routines() { return m_Routines; }
  UpdateLists& updates() { return m_Updates; }

  /// The last moment to end a job that would keep a worker for ever.
  Event<> stopping;

 private:
  [[noreturn]] static void ThrowNotRunning();
  void RunPosted();
  void TellComponents(const std::function<void(Component&)>& tell);
  void FreeDestroyed();

  static inline Engine* s_Current = nullptr;

  EngineSettings m_Settings;
  FrameClock m_Clock;
  Random m_Random;
  WorkerPool m_Workers;
  Services m_Services;
  Scenes m_Scenes;
  ObjectStore m_Objects;
  RoutineRunner m_Routines;
  UpdateLists m_Updates;
  std::array<Event<>, static_cast<size_t>(FramePhase::Render) + 1> m_Phases;

  std::mutex m_PostMutex;
  std::vector<std::function<void()>> m_Posted;

  std::optional<int> m_ExitCode;
  bool m_Stepping = false;
  bool m_Paused = false;
  bool m_HasQuit = false;
};

}  // namespace orbis
