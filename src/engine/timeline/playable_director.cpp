/*
 * Plays an asset in step with the engine's frames. Each run is a `PlayableGraph` that
 * `EnsureGraph` builds on demand, `Advance` moves on in the Timelines phase and `Stop` destroys. A
 * time set between runs waits in `m_NextStart` for the next one. Callbacks may stop or replace the
 * run at any point, so code that carries on after them keeps its own pointer to the graph.
 * `m_Graph` is used without a null test and so must always point to a graph, if only an invalid
 * one.
 */
#include "engine/timeline/playable_director.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {

void PlayableDirector::Describe(TypeBuilder<PlayableDirector>& type) {
  // The stored entry names the member itself, whereas the property of the same name goes through
  // `SetPlayableAsset`, which stops the run on a change.
  type.Stored("playableAsset", &PlayableDirector::m_Asset)
      .Stored("bindings", &PlayableDirector::m_Bindings)
      .Stored("references", &PlayableDirector::m_References)
      .Field("playOnAwake", &PlayableDirector::playOnAwake)
      .Field("initialTime", &PlayableDirector::initialTime)
      .Field("wrapMode", &PlayableDirector::wrapMode)
      .Field("timeUpdateMode", &PlayableDirector::timeUpdateMode)
      .Field("stopped", &PlayableDirector::stopped)
      .Property("playableAsset", &PlayableDirector::playableAsset, &PlayableDirector::SetPlayableAsset)
      .Property("playableGraph", &PlayableDirector::playableGraph)
      .Property("state", &PlayableDirector::state)
      .Property("duration", &PlayableDirector::duration)
      .Property("time", &PlayableDirector::time, &PlayableDirector::SetTime)
      .Method("Play", &PlayableDirector::Play)
      .Method("Pause", &PlayableDirector::Pause)
      .Method("Resume", &PlayableDirector::Resume)
      .Method("Stop", &PlayableDirector::Stop)
      .Method("Evaluate", &PlayableDirector::Evaluate)
      .Method("GetGenericBinding", &PlayableDirector::GetGenericBinding)
      .Method("SetGenericBinding", &PlayableDirector::SetGenericBinding)
      .Method("GetReferenceValue", &PlayableDirector::GetReferenceValue)
      .Method("SetReferenceValue", &PlayableDirector::SetReferenceValue)
      .Method("ClearReferenceValue", &PlayableDirector::ClearReferenceValue);
}

void PlayableDirector::SetPlayableAsset(Ref<PlayableAsset> asset) {
  // The new asset is in place before `Stop`, so a listener of `stopped` that calls `Play` starts
  // the new one. Setting the same asset again leaves the run alone.
  if (std::exchange(m_Asset, asset) != asset) Stop();
}

std::vector<PlayableBinding> PlayableDirector::outputs() const {
  return m_Asset ? m_Asset->outputs() : std::vector<PlayableBinding>();
}

double PlayableDirector::duration() const {
  if (m_Graph->IsValid()) return m_Graph->duration();
  return m_Asset ? m_Asset->duration() : 0;
}

// Without a run this is the time that was set for the next one, or 0; `initialTime` does not show
// here.
double PlayableDirector::time() const { return m_Graph->IsValid() ? m_Graph->time() : m_NextStart.value_or(0); }

void PlayableDirector::SetTime(double time) {
  if (m_Graph->IsValid()) {
    m_Graph->SetTime(time);
  } else {
    m_NextStart = time;
  }
}

void PlayableDirector::Play() {
  // A run that has reached its end may still be valid, and `EnsureGraph` would hand it back;
  // stopping it first lets playing start over.
  if (m_Graph->IsDone()) Stop();
  EnsureGraph()->Play();
}

void PlayableDirector::Stop() {
  // Dropped even when nothing runs, so `Stop` also cancels a start time that was set beforehand.
  m_NextStart.reset();
  if (!m_Graph->IsValid()) return;
  m_Graph->Destroy();
  // Comes last, so that a listener may start the next run without having it destroyed here.
  stopped.Invoke();
}

void PlayableDirector::Evaluate() { EnsureGraph()->Evaluate(); }

Ref<Object> PlayableDirector::GetGenericBinding(const PlayableAsset& source) const {
  const auto found = m_Bindings.find(BindingKey(source));
  return found == m_Bindings.end() ? nullptr : found->second;
}

void PlayableDirector::SetGenericBinding(const PlayableAsset& source, Ref<Object> object) {
  m_Bindings[BindingKey(source)] = std::move(object);
  // Goes up on every call, even when the same object is bound again.
  ++m_BindingsVersion;
}

Ref<Object> PlayableDirector::GetReferenceValue(const std::string& name, bool& valid) const {
  const auto found = m_References.find(name);
  // A name stored with a null object is still valid, which keeps `ExposedReference` from falling
  // back to its default.
  valid = found != m_References.end();
  return valid ? found->second : nullptr;
}

void PlayableDirector::OnEnable() {
  m_Listener = Engine::current().On(FramePhase::Timelines).Subscribe(*this, [this] { Advance(); });
  if (playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
  // Unsubscribes before stopping, since `Stop` runs listeners and callbacks.
  Engine::current().On(FramePhase::Timelines).Unsubscribe(m_Listener);
  Stop();
}

std::shared_ptr<PlayableGraph> PlayableDirector::EnsureGraph() {
  // An existing run is reused. Without an asset, or while disabled, callers get the invalid graph
  // back, not null.
  if (m_Graph->IsValid() || !m_Asset || !isActiveAndEnabled()) return m_Graph;
  // The behaviours that are made may stop this run or give the director another asset.
  const auto graph = m_Graph = std::make_shared<PlayableGraph>();
  const Ref<PlayableAsset> asset = m_Asset;
  // A set time serves one run only: with `initialTime` 0.5 and a set time of 2, this run starts at
  // 2 and the next at 0.5.
  const double start = std::exchange(m_NextStart, std::nullopt).value_or(initialTime);
  m_FirstFrame = true;
  graph->SetLooping(wrapMode == DirectorWrapMode::Loop);
  graph->Build(*this, *asset);
  graph->SetTime(start);
  return graph;
}

void PlayableDirector::Advance() {
  if (!m_Graph->IsPlaying() || timeUpdateMode == DirectorUpdateMode::Manual) return;
  const auto graph = m_Graph;
  // Read anew each frame, so a change of `wrapMode` takes effect during the run.
  graph->SetLooping(wrapMode == DirectorWrapMode::Loop);
  // No run ends in its first frame, so a routine that looks once a frame sees even the shortest one valid.
  if (std::exchange(m_FirstFrame, false)) return graph->Evaluate();

  graph->Evaluate(timeUpdateMode == DirectorUpdateMode::GameTime ? Time().deltaTime() : Time().unscaledDeltaTime());
  // Evaluating may have started another run, which must not be stopped for the end of this one. In
  // other wrap modes a finished graph stays valid.
  if (graph == m_Graph && graph->IsDone() && wrapMode == DirectorWrapMode::None) Stop();
}

// Keys a binding by name, with a number from the second namesake on: three outputs called "A" get
// "A", "A#2" and "A#3". The numbers follow the order of `outputs`, so reordering namesakes or
// renaming a source changes which binding it finds.
std::string PlayableDirector::BindingKey(const PlayableAsset& source) const {
  int namesakes = 0;
  for (const PlayableBinding& output : outputs()) {
    if (output.streamName == source.name()) ++namesakes;
    if (output.sourceObject == &source && namesakes > 1) return fmt::format("{}#{}", source.name(), namesakes);
  }
  // Also the key of a source that is not among the outputs.
  return source.name();
}

}  // namespace orbis
