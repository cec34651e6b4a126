#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"
#include "harness/bench.h"

namespace orbis {
namespace {

constexpr int kActive = 5;
constexpr double kLength = 1000;
/// So short that the run never gets as far as the next idle clip.
constexpr double kStep = 1e-12;

class Counter : public PlayableBehaviour {
  void ProcessFrame(const Playable&) override { benchmark::DoNotOptimize(++m_Frames); }

  int64_t m_Frames = 0;
};

class CounterAsset : public PlayableAsset {
  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject&) override { return std::make_shared<Counter>(); }
};

/// Half of the idle clips are over and half still to come; the active ones began among the former.
Ref<TimelineAsset> MakeTimeline(int clips) {
  const auto timeline = CreateAsset<TimelineAsset>();
  const auto asset = CreateAsset<CounterAsset>();
  for (int index = 0; index < kActive; ++index) {
    timeline->tracks.push_back(CreateAsset<PlayableTrack>());
    timeline->tracks.back()->clips.push_back({index * kLength / kActive / 2, kLength, asset});
  }
  for (int index = 0; index < clips - kActive; ++index) {
    timeline->tracks[index % kActive]->clips.push_back({index + 0.25, 0.5, asset});
  }
  return timeline;
}

/// Only the directors' phase is run, so that the rest of a frame hides nothing.
template <int Clips>
void DirectorFrame(benchmark::State& state) {
  Engine engine;
  auto& director = SceneObject::Create().AddComponent<PlayableDirector>();
  director.SetPlayableAsset(MakeTimeline(Clips));
  director.initialTime = kLength / 2;
  director.Play();
  engine.Step(kStep);
  engine.Step(kStep);
  const NoAllocation check(state);
  for (auto _ : state) engine.On(FramePhase::Timelines).Invoke();
}

const Benchmark kIdleClips({.name = "A director's frame with 5 of 1,000 clips active, against only those 5",
                            .ours = DirectorFrame<1000>,
                            .baseline = DirectorFrame<kActive>,
                            .atMost = 3});

}  // namespace
}  // namespace orbis
