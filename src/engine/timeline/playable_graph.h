#pragma once

#include <functional>

#include "engine/reflect/ref.h"
#include "engine/timeline/playable_behaviour.h"
#include "engine/timeline/span_index.h"

namespace orbis {

class PlayableAsset;
class PlayableDirector;

/// One run of a director's asset: the behaviours of its clips, and the time that they follow. It is valid from `Build`
/// to `Destroy`. The callbacks come in this order:
///
/// - `Build`: `OnPlayableCreate` of each behaviour as it is made, track by track.
/// - `Play`: `OnGraphStart` of all, then `OnBehaviourDelay` of the clips that lie ahead.
/// - An evaluation takes the clips that it touches by their starts, and gives each `OnBehaviourPlay` if it begins,
///   `PrepareFrame`, `ProcessFrame`, and `OnBehaviourPause` if it ends. A clip that ends is processed at exactly its
///   end, so even one shorter than a frame gets all four. The tracks' mixers are processed last.
/// - `Stop`: `OnBehaviourPause` of the clips that are playing, then `OnGraphStop` of all.
/// - `Destroy`: as `Stop`, then `OnPlayableDestroy` of all.
///
/// Callbacks never nest: what one asks of its own graph shows in the states at once, and is carried out afterwards.
class PlayableGraph : public std::enable_shared_from_this<PlayableGraph> {
 public:
  static void Describe(TypeBuilder<PlayableGraph>& type);
  using Factory = std::function<BehaviourPtr()>;

  bool IsValid() const { return m_Valid; }
  bool IsPlaying() const { return m_Playing; }
  /// It was last evaluated at its end and does not loop. This stays so once it is destroyed.
  bool IsDone() const { return m_Done; }
  /// The director, whose references and bindings the clips use; null once that is destroyed.
  PlayableDirector* GetResolver() const;
  /// The timeline as a whole.
  Playable GetRootPlayable() const { return {.time = m_Time, .duration = m_Duration, .frame = m_Frame}; }

  double time() const { return m_Time; }
  double duration() const { return m_Duration; }
  /// Jumps: the clips in between do not play.
  void SetTime(double time);
  void SetLooping(bool looping) { m_Looping = looping; }

  /// Only once.
  void Build(PlayableDirector& director, PlayableAsset& asset);
  /// For `PlayableAsset::Populate`.
  void AddClip(TimeSpan span, const Factory& create);
  void AddMixer(const Factory& create);

  void Play();
  void Stop();
  void Destroy();
  /// Moves on by `deltaTime`, playing or not. Does nothing from inside one of its own callbacks.
  void Evaluate(double deltaTime = 0);

 private:
  using Callback = void (PlayableBehaviour::*)(const Playable&);

  struct Node {
    BehaviourPtr behaviour;
    TimeSpan span;
    Playable playable;
    bool playing = false;
  };

  void Add(std::vector<Node>& nodes, TimeSpan span, const Factory& create);
  void Call(Node& node, Callback callback);
  void CallAll(Callback callback);

  void Advance(double deltaTime);
  void Sweep(double from, double to, bool jumped);
  /// Goes on from the last sweep, so that only a jump costs a search.
  void FindTouched(double from, double to, bool jumped);
  void Visit(Node& clip, double from, double to, bool jumped);
  void PauseClips(const std::function<bool(const Node&)>& which, bool interrupted);
  void AnnounceStart();
  void AnnounceStop();
  /// Makes the callbacks that are owed for the states.
  void Settle();

  Ref<Object> m_Director;
  /// In order of their starts once it is built, as is the index.
  std::vector<Node> m_Clips;
  std::vector<Node> m_Mixers;
  SpanIndex m_Index;
  /// The clips that the last sweep touched, which include all that are playing.
  std::vector<size_t> m_Touched;
  /// The first clip that starts after the last sweep.
  size_t m_NextClip = 0;

  FrameData m_Frame;
  double m_Time = 0;
  double m_Duration = 0;
  bool m_Looping = false;
  bool m_Jumped = true;

  bool m_Valid = false;
  bool m_Playing = false;
  bool m_Done = false;
  /// The behaviours have had `OnGraphStart` and no `OnGraphStop` since.
  bool m_Started = false;
  bool m_Busy = false;
};

}  // namespace orbis
