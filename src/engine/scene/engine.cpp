#include "engine/scene/engine.h"

#include "engine/base/console.h"
#include "engine/base/scoped_value.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void Engine::Describe(TypeBuilder<Engine>& type) {
  type.StaticProperty("dataPath", [] { return current().settings().dataFolder; })
      .StaticProperty("streamingPath", [] { return current().settings().streamingFolder; })
      .StaticProperty("persistentDataPath", [] { return current().settings().persistentFolder; })
      .Static("Quit", [](uint8_t exitCode) { current().RequestQuit(exitCode); })
      .Defaults(0);
}

Engine::Engine(EngineSettings settings)
    : m_Settings(std::move(settings)), m_Clock(*m_Settings.systemClock), m_Random(m_Settings.seed) {
  if (s_Current) throw Error("an engine is running already");
  s_Current = this;
  Console::SetEnabled(true);
}

Engine::~Engine() {
  Quit();
  m_Scenes.DestroyObjects();
  stopping.Invoke();
  m_Workers.WaitUntilIdle();
  {
    std::scoped_lock lock(m_PostMutex);
    m_Posted.clear();
  }
  m_Routines.DiscardDone();
  m_Objects.DestroyAll();
  m_Services.Clear();
  m_Workers.WaitUntilIdle();
  s_Current = nullptr;
}

void Engine::ThrowNotRunning() { throw Error("no engine is running"); }

void Engine::Step(double seconds) {
  if (m_Stepping) throw Error("a frame cannot run inside another");
  const ScopedValue stepping(m_Stepping, true);
  m_Clock.Advance(seconds);
  RunPosted();
  On(FramePhase::Begin).Invoke();
  On(FramePhase::Input).Invoke();

  while (m_Clock.NextFixedStep()) m_Updates.FixedUpdate();
  m_Updates.Update();
  m_Routines.Resume(false);
  On(FramePhase::Tweens).Invoke();
  On(FramePhase::Timelines).Invoke();
  On(FramePhase::Animation).Invoke();
  m_Updates.LateUpdate();
  m_Objects.DestroyDue(m_Clock.time());

  On(FramePhase::Effects).Invoke();
  On(FramePhase::Layout).Invoke();
  On(FramePhase::Render).Invoke();
  m_Routines.Resume(true);
  m_Objects.DestroyDue(m_Clock.time());
  FreeDestroyed();
}

void Engine::Post(std::function<void()> work) {
  std::scoped_lock lock(m_PostMutex);
  m_Posted.push_back(std::move(work));
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(m_Paused, paused) == paused) return;
  TellComponents([&](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Quit() {
  if (std::exchange(m_HasQuit, true)) return;
  TellComponents([](Component& component) { component.OnApplicationQuit(); });
}

void Engine::RunPosted() {
  std::vector<std::function<void()>> batch;
  {
    std::scoped_lock lock(m_PostMutex);
    batch.swap(m_Posted);
  }
  for (const auto& work : batch) Guarded(work);
}

void Engine::TellComponents(const std::function<void(Component&)>& tell) {
  std::vector<Component*> components;
  m_Scenes.VisitObjects(true, [&](SceneObject& object) {
    components.insert(components.end(), object.components().begin(), object.components().end());
    return true;
  });
  for (Component* component : components) {
    if (component->m_Awake) Guarded([&] { tell(*component); });
  }
}

void Engine::FreeDestroyed() {
  m_Routines.DiscardDone();
  m_Objects.FreeBuried();
  m_Objects.DestroyUnused();
  m_Scenes.m_Closed.clear();
}

}  // namespace orbis
