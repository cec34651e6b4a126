/*
 * Carries one run of an asset from `Build` to `Destroy`. `Build` lets the asset add its clips and
 * mixers, then sorts the clips so that sweeps can use positions in `m_Clips`. `Evaluate` moves the
 * time and sweeps the stretch it passed, visiting the clips touched and then the mixers. `Play`,
 * `Stop` and `Destroy` only set flags, and `Settle` makes the callbacks owed for them. `m_Busy` is
 * set while callbacks run, so a request made from inside one changes the flags alone and the outer
 * call carries it out.
 */
#include "engine/timeline/playable_graph.h"

#include "engine/base/scoped_value.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"
#include "engine/timeline/playable_director.h"

namespace orbis {
namespace {

/// Behaviours that answer every start with a pause and every stop with a resume get no further than this.
constexpr int kMostTurns = 8;
constexpr auto kEveryClip = [](const auto&) { return true; };

/// A behaviour may restart its director as it is created or started, which creates and starts it again.
struct CallbackNesting {
  // `m_Busy` holds back only calls into the same graph, so a chain that builds a new graph at each
  // step is bounded by this depth instead.
  static constexpr int kDeepest = 16;
  int depth = 0;
};

}  // namespace

void PlayableGraph::Describe(TypeBuilder<PlayableGraph>& type) {
  type.Method("IsValid", &PlayableGraph::IsValid)
      .Method("IsPlaying", &PlayableGraph::IsPlaying)
      .Method("IsDone", &PlayableGraph::IsDone)
      .Method("GetResolver", &PlayableGraph::GetResolver)
      .Method("Evaluate", &PlayableGraph::Evaluate)
      .Defaults(0.0);
}

PlayableDirector* PlayableGraph::GetResolver() const { return static_cast<PlayableDirector*>(m_Director.get()); }

void PlayableGraph::SetTime(double time) {
  // NaN fails the comparison and becomes 0, as negative times do.
  m_Time = time > 0 ? std::min(time, m_Duration) : 0;
  m_Jumped = true;
  m_Done = false;
}

void PlayableGraph::Build(PlayableDirector& director, PlayableAsset& asset) {
  // A callback may drop the last other owner of the graph, so each entry point that runs callbacks
  // holds one of its own. The graph must therefore be owned by a `shared_ptr`.
  const auto keptAlive = shared_from_this();
  m_Director = director;
  m_Duration = std::max(0.0, asset.duration());
  m_Valid = true;
  {
    // A `Play` or `Destroy` asked for by `OnPlayableCreate` has to wait for the `Settle` below,
    // because the clips are still being added and are not yet sorted.
    const ScopedValue busy(m_Busy, true);
    asset.Populate(*this, director.object());
  }
  m_Index = SpanIndex::Sorting(m_Clips, &Node::span);
  Settle();
}

void PlayableGraph::AddClip(TimeSpan span, const Factory& create) { Add(m_Clips, span, create); }

void PlayableGraph::AddMixer(const Factory& create) { Add(m_Mixers, {0, m_Duration}, create); }

void PlayableGraph::Play() {
  m_Playing = m_Valid;
  Settle();
}

void PlayableGraph::Stop() {
  m_Playing = false;
  Settle();
}

void PlayableGraph::Destroy() {
  // Cleared before `Stop`, so that the `Settle` in there goes on from the stop callbacks to the
  // destroy callbacks.
  m_Valid = false;
  Stop();
}

void PlayableGraph::Evaluate(double deltaTime) {
  if (!m_Valid || m_Busy) return;
  const auto keptAlive = shared_from_this();
  {
    const ScopedValue busy(m_Busy, true);
    Advance(deltaTime > 0 && std::isfinite(deltaTime) ? deltaTime : 0);
  }
  // A graph that stands still keeps the clips that were just evaluated playing.
  if (!m_Valid || m_Started != m_Playing) Settle();
}

void PlayableGraph::Add(std::vector<Node>& nodes, TimeSpan span, const Factory& create) {
  BehaviourPtr behaviour;
  // Checked for each node, as the `OnPlayableCreate` of an earlier one may have destroyed the
  // graph. A factory that returns null adds nothing.
  if (m_Valid) Guarded([&] { behaviour = create(); });
  if (!behaviour) return;
  nodes.push_back({std::move(behaviour), span, {.duration = span.length()}});
  Call(nodes.back(), &PlayableBehaviour::OnPlayableCreate);
}

void PlayableGraph::Call(Node& node, Callback callback) {
  node.playable.frame = m_Frame;
  Guarded([&] {
    int& depth = Service<CallbackNesting>().depth;
    if (depth >= CallbackNesting::kDeepest) throw Error("timelines start one another without end");
    const ScopedValue nested(depth, depth + 1);
    (*node.behaviour.*callback)(node.playable);
  });
}

void PlayableGraph::CallAll(Callback callback) {
  for (Node& clip : m_Clips) Call(clip, callback);
  for (Node& mixer : m_Mixers) Call(mixer, callback);
}

void PlayableGraph::Advance(double deltaTime) {
  m_Frame = {m_Frame.frameId + 1, deltaTime};
  const double from = m_Time;
  const double reached = from + deltaTime;
  const bool jumped = std::exchange(m_Jumped, false);
  // With a duration of 10, a step of 1 from 9.5 reaches 10.5: a looping graph sweeps 9.5 to 10 and
  // then 0 to 0.5, while another stops at 10 and is done. Reaching exactly 10 wraps to 0. A step
  // longer than the timeline still makes just these two sweeps, so whole passes in between are not
  // played.
  const bool wraps = m_Looping && m_Duration > 0 && reached >= m_Duration;
  const double to = wraps ? std::fmod(reached, m_Duration) : std::min(reached, m_Duration);
  m_Time = to;
  m_Done = !m_Looping && to >= m_Duration;

  if (wraps) {
    Sweep(from, m_Duration, jumped);
    // Clips that reach the timeline's end are still playing after the first sweep. One that spans
    // the whole timeline also covers 0, so without this it would run on with no pause and no new
    // `OnBehaviourPlay`.
    PauseClips(kEveryClip, false);
    Sweep(0, to, true);
  } else {
    Sweep(from, to, jumped);
  }
  for (Node& mixer : m_Mixers) {
    mixer.playable.time = to;
    if (m_Valid) Call(mixer, &PlayableBehaviour::ProcessFrame);
  }
}

void PlayableGraph::Sweep(double from, double to, bool jumped) {
  // Must come before `FindTouched`, which replaces the list that holds the playing clips. Clips
  // that also cover the new time play on without a fresh start.
  if (jumped) PauseClips([&](const Node& clip) { return !clip.span.Covers(from, m_Duration); }, false);
  if (!m_Valid) return;
  FindTouched(from, to, jumped);
  for (const size_t index : m_Touched) {
    if (m_Valid) Visit(m_Clips[index], from, to, jumped);
  }
}

// Leaves `m_Touched` in order of starts. For clips 0..2, 1..4 and 5..6, a jump to 3 that sweeps on
// to 5 finds position 1 in the index, sets `m_NextClip` to 2, and the loop then adds position 2.
void PlayableGraph::FindTouched(double from, double to, bool jumped) {
  if (jumped) {
    m_Touched.clear();
    m_Index.Find(from, from, m_Touched);
    const auto begun = [&](const Node& clip) { return clip.span.start <= from; };
    m_NextClip = std::partition_point(m_Clips.begin(), m_Clips.end(), begun) - m_Clips.begin();
  } else {
    // No playing clip is lost here: it covered the end of the last sweep, which is this `from`, so
    // it cannot end earlier.
    std::erase_if(m_Touched, [&](size_t index) { return m_Clips[index].span.end < from; });
  }
  while (m_NextClip < m_Clips.size() && m_Clips[m_NextClip].span.start <= to) m_Touched.push_back(m_NextClip++);
}

void PlayableGraph::Visit(Node& clip, double from, double to, bool jumped) {
  const TimeSpan span = clip.span;
  // Held at the clip's end: a clip 2..3 swept from 1.9 to 3.5 is processed at 1, not 1.5.
  clip.playable.time = std::min(to, span.end) - span.start;
  if (!clip.playing) {
    // One that ends where this sweep begins was dealt with by the sweep before, if there was one.
    const bool due = span.Covers(from, m_Duration) || span.start > from || (jumped && span.start == from);
    if (!due) return;
    clip.playing = true;
    Call(clip, &PlayableBehaviour::OnBehaviourPlay);
    // Cleared only now, so that `OnBehaviourPlay` can still tell a resumption from a fresh start.
    clip.playable.resumed = false;
  }
  if (m_Valid) Call(clip, &PlayableBehaviour::PrepareFrame);
  if (m_Valid) Call(clip, &PlayableBehaviour::ProcessFrame);
  // Not subject to `m_Valid`: a clip that has begun gets its pause even if a callback has just
  // destroyed the graph.
  if (!span.Covers(to, m_Duration)) {
    clip.playing = false;
    Call(clip, &PlayableBehaviour::OnBehaviourPause);
  }
}

void PlayableGraph::PauseClips(const std::function<bool(const Node&)>& which, bool interrupted) {
  for (const size_t index : m_Touched) {
    Node& clip = m_Clips[index];
    if (!which(clip)) continue;
    const bool wasPlaying = std::exchange(clip.playing, false);
    if (wasPlaying) Call(clip, &PlayableBehaviour::OnBehaviourPause);
    // The mark outlasts a second interruption before the clip plays again, but a jump away or a
    // loop removes it.
    clip.playable.resumed = interrupted && (wasPlaying || clip.playable.resumed);
  }
}

void PlayableGraph::AnnounceStart() {
  CallAll(&PlayableBehaviour::OnGraphStart);
  for (Node& clip : m_Clips) {
    if (m_Valid && clip.span.start > m_Time) Call(clip, &PlayableBehaviour::OnBehaviourDelay);
  }
}

void PlayableGraph::AnnounceStop() {
  PauseClips(kEveryClip, true);
  CallAll(&PlayableBehaviour::OnGraphStop);
}

void PlayableGraph::Settle() {
  if (m_Busy) return;
  const auto keptAlive = shared_from_this();
  const ScopedValue busy(m_Busy, true);
  // Each turn makes one change of state known, and a callback that reverses it causes another
  // turn. An invalid graph is exempt from the limit, since `Play` can no longer set `m_Playing`
  // and the loop ends once the stop is announced.
  for (int turn = 0; m_Started != m_Playing && (turn < kMostTurns || !m_Valid); ++turn) {
    m_Started = m_Playing;
    m_Started ? AnnounceStart() : AnnounceStop();
  }
  if (m_Valid) return;
  // A graph that was evaluated without ever playing has playing clips but no stop to announce, so
  // they are paused here.
  PauseClips(kEveryClip, true);
  CallAll(&PlayableBehaviour::OnPlayableDestroy);
  m_Touched.clear();
  m_Clips.clear();
  m_Mixers.clear();
}

}  // namespace orbis
