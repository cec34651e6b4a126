#pragma once

#include "battle/timeline/control/playable_base.h"
#include "battle/timeline/references/reference_data.h"
#include "engine/timeline/track_asset.h"

namespace orbis {

class PlayableMount : public PlayableBase {
 public:
  void Initialize(Ref<SceneObject> effectPrefab, Ref<Transform> initNode, Ref<Transform> mountNode, bool isInline);

  void OnBehaviourPlay(const Playable&) override;
  void ProcessFrame(const Playable& playable) override;
  void OnPlayableDestroy(const Playable&) override { ReleaseEffect(); }

 private:
  bool m_Inline = false;
};

/// Mounts an effect on nodes that it knows by name.
class PlayableMountAsset : public PlayableBaseAsset {
 public:
  static void Describe(TypeBuilder<PlayableMountAsset>& type);

  /// The effect ends with the clip, and not only with the run.
  bool isInline = false;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;

 private:
  Ref<Transform> FindNode(const std::string& name, const PlayableGraph& graph, const SceneObject& owner) const;
};

class PlayableObjectMountBehavior : public PlayableBehaviour {
 public:
  Ref<SceneObject> goPrefab;
  Ref<SceneObject> goInstance;
  Ref<Transform> parentTransform;

  void OnBehaviourPlay(const Playable&) override;
  void OnBehaviourPause(const Playable&) override { Destroy(std::exchange(goInstance, nullptr)); }
};

/// Keeps an effect on a node of the director's reference tree for as long as the clip plays.
class PlayableObjectMountAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableObjectMountAsset>& type);

  Ref<SceneObject> effectPrefab;
  ReferenceTransform refMountNode;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

class PlayableObjectMountTrack : public TrackOf<PlayableObjectMountAsset> {};

}  // namespace orbis
