/*
 * Declares clip, behaviour and track types that keep settings for content but override no playback
 * callback here. Some extend the shared object-control pair and take their behaviour from it,
 * while the move-to and look-at kinds derive straight from the general playable types and declare
 * their own `CreatePlayable`.
 */
#pragma once

#include "battle/timeline/control/tween_timeline_setting.h"
#include "battle/timeline/scene_clips/object_control_clips.h"

// The kinds that content can hold, with all their data, but that do nothing when they play.
namespace orbis {

// Neither class of this pair adds a member, so whatever data the clip has comes from the
// object-control base.
class PlayableObjectDirectionMovetoBehavior : public PlayableObjectControlBehavior {};
class PlayableObjectDirectionMovetoAsset : public PlayableObjectControlAsset {};

class PlayableObjectPathFindBehavior : public PlayableObjectControlBehavior {};
class PlayableObjectPathFindAsset : public PlayableObjectControlAsset {
 public:
  static void Describe(TypeBuilder<PlayableObjectPathFindAsset>& type);

  // Separate from `nodes`: this one is an exposed reference, to be resolved through a director,
  // while the list holds direct references to transforms.
  ExposedReference refNodesParent;
  std::vector<Ref<Transform>> nodes;
};

class PlayableObjectPathMoveBehavior : public PlayableObjectControlBehavior {};
class PlayableObjectPathMoveAsset : public PlayableObjectControlAsset {
 public:
  static void Describe(TypeBuilder<PlayableObjectPathMoveAsset>& type);

  TweenTimelineSetting MoveSetting;
  TweenTimelineSetting RotateSetting;
};

/// What a move-to clip and its behaviour both hold.
struct MovetoPace {
  // Each flag goes with the value below it. Both are off by default, and nothing in this struct
  // stops content from turning on both.
  bool isUseDuration = false;
  float dotDuration = 0;
  bool isUseSpeed = false;
  float speed = 0;
};

class PlayableObjectMovetoBehavior : public PlayableBehaviour, public MovetoPace {
 public:
  // Copies the pace, so later changes to the source do not reach the behaviour. An asset can pass
  // itself, since it is a `MovetoPace` too.
  explicit PlayableObjectMovetoBehavior(const MovetoPace& pace) : MovetoPace(pace) {}

  // Live transforms, unlike the asset's `refControl` and `refTarget`, which are exposed
  // references.
  Ref<Transform> tControl;
  Ref<Transform> tTarget;
};

class PlayableObjectMovetoAsset : public PlayableAsset, public MovetoPace {
 public:
  static void Describe(TypeBuilder<PlayableObjectMovetoAsset>& type);

  ExposedReference refControl;
  ExposedReference refTarget;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

class PlayableObjectLookAtBehavior : public PlayableBehaviour {};
class PlayableObjectLookAtAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableObjectLookAtAsset>& type);

  // Exposed references in spite of their names, which the move-to behaviour uses for transforms
  // already resolved.
  ExposedReference tControl;
  ExposedReference tTarget;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

class SelectorPlayableBehavior : public PlayableBehaviour {};
/// Makes no playable at all.
class SelectorPlayableAsset : public PlayableAsset {};

class TrackTest : public TrackAsset {};

struct PlayableCondition {
  // With a single enumerator, a condition has no other kind to choose yet.
  enum class ConditionType { Fixed };
};

}  // namespace orbis
