#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/maths.h"

namespace orbis {

template <class T>
class TypeBuilder;

/// The evaluation that a callback belongs to.
struct FrameData {
  /// Counts the graph's evaluations from 1.
  int64_t frameId = 0;
  /// How far the timeline has moved; 0 in the first evaluation and in one after a jump.
  double deltaTime = 0;

  std::string ToString() const;
};

/// Where a behaviour's clip stands, in seconds.
struct Playable {
  static void Describe(TypeBuilder<Playable>& type);

  /// From the clip's start.
  double time = 0;
  double duration = 0;
  /// The clip is going on from where a pause of its graph interrupted it.
  bool resumed = false;
  FrameData frame;

  /// From 0 to 1; a clip of no length is at its end.
  float progress() const { return duration > 0 ? Clamp01(static_cast<float>(time / duration)) : 1; }
  std::string ToString() const;
};

/// What one clip does during one run of its timeline; `PlayableGraph` gives the order of the callbacks. They may do
/// anything, also stop or destroy their director, and an exception ends only the callback that threw it.
class PlayableBehaviour : public std::enable_shared_from_this<PlayableBehaviour> {
 public:
  static void Describe(TypeBuilder<PlayableBehaviour>& type);

  virtual ~PlayableBehaviour() = default;

  virtual void OnPlayableCreate(const Playable&) {}
  virtual void OnGraphStart(const Playable&) {}
  /// The graph has started, and the clip has yet to wait for its turn.
  virtual void OnBehaviourDelay(const Playable&) {}
  /// The clip begins, or is resumed.
  virtual void OnBehaviourPlay(const Playable&) {}
  virtual void PrepareFrame(const Playable&) {}
  virtual void ProcessFrame(const Playable&) {}
  /// Once after every play: the clip has ended, or its graph has paused or stopped.
  virtual void OnBehaviourPause(const Playable&) {}
  virtual void OnGraphStop(const Playable&) {}
  virtual void OnPlayableDestroy(const Playable&) {}
};

using BehaviourPtr = std::shared_ptr<PlayableBehaviour>;

}  // namespace orbis
