#pragma once

#include "engine/timeline/track_asset.h"
#include "engine/tween/tween.h"

namespace orbis {

class Camera;

class PlayableCameraShakeBehavior : public PlayableBehaviour {
 public:
  explicit PlayableCameraShakeBehavior(Vector3 power) : m_Power(power) {}

  void OnBehaviourPlay(const Playable& playable) override;
  void OnBehaviourPause(const Playable&) override { KillTween(m_Tweener); }

 private:
  Ref<Camera> m_Camera;
  Vector3 m_Power;
  TweenHandle m_Tweener;
};

/// Shakes the main camera for as long as the clip plays, less and less.
class PlayableCameraShakeAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableCameraShakeAsset>& type);

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;

 private:
  /// How far, on each axis.
  Vector3 m_Power;
};

class PlayableCameraShakeTrack : public TrackOf<PlayableCameraShakeAsset> {};

}  // namespace orbis
