#pragma once

#include "engine/reflect/event.h"
#include "engine/scene/transform.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/track_asset.h"
#include "engine/tween/ease.h"

namespace orbis {

/// The base of behaviours that move `tControl` with regard to `tTarget`.
class PlayableObjectControlBehavior : public PlayableBehaviour {
 public:
  Ref<Transform> tControl;
  Ref<Transform> tTarget;
  Ease ease_1 = Ease::Unset;
  bool isSpeedBase = false;
  float dotSpeed = 0;
};

/// The base of their clips; by itself an empty clip.
class PlayableObjectControlAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableObjectControlAsset>& type);

  ExposedReference refControl;
  ExposedReference refTarget;
  Ease ease_1 = Ease::Unset;
  std::vector<ExposedReference> testlist;
  bool isSpeedBase = false;
  float dotSpeed = 0;
  /// Kept with the content, and never raised.
  Event<> onEventPlay;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
  void SetBehavior(PlayableObjectControlBehavior& behaviour) const;
};

class PlayableObjectControlTrack : public TrackOf<PlayableObjectControlAsset, TrackAsset> {};

class PlayableObjectSetPositionBehavior : public PlayableObjectControlBehavior {
 public:
  void OnBehaviourPlay(const Playable&) override;
};

/// Puts one object where another is, when the clip begins.
class PlayableObjectSetPositionAsset : public PlayableObjectControlAsset {
 public:
  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

}  // namespace orbis
