#pragma once

#include "battle/timeline/effect_clips/effect_clip.h"

namespace orbis {

class PlayableEffectMount : public PlayableEffectBehavior {
 private:
  void Begin(const Playable&) override;
};

class PlayableMultipleEffectMount : public PlayableEffectBehavior {
 public:
  std::vector<Ref<SceneObject>> effects;

  void OnPlayableDestroy(const Playable&) override;

 private:
  void Begin(const Playable&) override;
};

/// Keeps an effect on a node until the action ends, if the action has the entry `index`.
class PlayableEffectMountAsset : public PlayableEffectAsset {
 public:
  static void Describe(TypeBuilder<PlayableEffectMountAsset>& type);

  /// One for each hit of the action's first entry.
  bool multiple = false;

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;
};

/// The same for a single effect, whatever entries the action has.
class PlayableEffectMountAllAsset : public PlayableEffectAsset {
 public:
  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override {
    return MakeBehaviour<PlayableEffectMount>(GetPlayingInfo(owner));
  }
};

/// Holds what its clip says, and makes no effect.
class PlayableEffectRangeMount : public PlayableEffectBehavior {};

class PlayableEffectRangeMountAsset : public PlayableEffectAsset {
 public:
  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override {
    return MakeBehaviour<PlayableEffectRangeMount>(GetPlayingInfo(owner));
  }
};

}  // namespace orbis
