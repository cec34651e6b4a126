#pragma once

#include "battle/timeline/effect_clips/battle_clip.h"
#include "engine/tween/tween.h"

namespace orbis {

/// The base of behaviours that turn a node over the length of their clip. A turn that is cut off stays where it is.
class PlayableTurn : public PlayableBattleBehaviorBase {
 public:
  Ref<Transform> tControl;
  TweenHandle tweener;

  void OnPlayableDestroy(const Playable&) override { KillTween(tweener); }
};

class PlayableLookAt : public PlayableTurn {
 public:
  Vector3 v3Target;

 private:
  void Begin(const Playable& playable) override;
};

/// Turns the caster, about the vertical axis, towards where a node is as the action begins.
class PlayableCasterTurnAsset : public PlayableBattleBehaviorAsset {
 public:
  static void Describe(TypeBuilder<PlayableCasterTurnAsset>& type);

  NodeSelector targetNode;
  /// In the space of the node's parent.
  bool useLocalOffset = false;
  Vector3 localOffset;
  bool useGlobalOffset = false;
  Vector3 globalOffset;

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;

 private:
  Vector3 PointAt(const Transform& node) const;
};

class PlayableLocalRotateTo : public PlayableTurn {
 public:
  Vector3 v3Rotation;

 private:
  void Begin(const Playable& playable) override;
};

/// Turns the caster to a rotation within its slot.
class PlayableLocalRotateToAsset : public PlayableBattleBehaviorAsset {
 public:
  static void Describe(TypeBuilder<PlayableLocalRotateToAsset>& type);

  Vector3 rotation;

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;
};

}  // namespace orbis
