#pragma once

#include "battle/timeline/references/reference_data.h"
#include "engine/timeline/playable_asset.h"

namespace orbis {

class PlayableNest : public PlayableBehaviour {
 public:
  void Initialize(Ref<SceneObject> playableObject, Ref<SceneObject> owner, bool playOnStart, bool playOnEnd);

  void OnBehaviourPlay(const Playable& playable) override;
  void ProcessFrame(const Playable& playable) override;
  void OnPlayableDestroy(const Playable&) override;

 private:
  void StartNested() const;

  Ref<SceneObject> m_PlayableObject;
  Ref<SceneObject> m_Owner;
  bool m_End = false;
  bool m_PlayOnStart = false;
  bool m_PlayOnEnd = false;
};

/// Plays a copy of another director's object beside its own, and leaves the copy there: when the clip begins, when the
/// run ends, or with neither flag when the clip ends.
class PlayableNestAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableNestAsset>& type);

  bool playOnStart = false;
  bool playOnEnd = false;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;

 private:
  ReferenceObject m_RefObject;
};

}  // namespace orbis
