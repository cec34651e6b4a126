#pragma once

#include "battle/timeline/control/tween_timeline_setting.h"
#include "battle/timeline/effect_clips/battle_clip.h"
#include "engine/reflect/event.h"
#include "engine/scene/transform.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/track_asset.h"
#include "engine/tween/ease.h"

// The kinds that content may hold, with all their data, but that play nothing: some make an empty clip, the rest are
// kept for their names alone or refuse to make a playable at all.
namespace orbis {

class TypeRegistry;

void RegisterIdleKindTypes(TypeRegistry& types);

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

class PlayableObjectDirectionMovetoBehavior : public PlayableObjectControlBehavior {};
class PlayableObjectDirectionMovetoAsset : public PlayableObjectControlAsset {};

class PlayableObjectPathFindBehavior : public PlayableObjectControlBehavior {};
class PlayableObjectPathFindAsset : public PlayableObjectControlAsset {
 public:
  static void Describe(TypeBuilder<PlayableObjectPathFindAsset>& type);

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
  bool isUseDuration = false;
  float dotDuration = 0;
  bool isUseSpeed = false;
  float speed = 0;
};

/// Holds its two objects, and moves neither.
class PlayableObjectMovetoBehavior : public PlayableBehaviour, public MovetoPace {
 public:
  explicit PlayableObjectMovetoBehavior(const MovetoPace& pace) : MovetoPace(pace) {}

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

  ExposedReference tControl;
  ExposedReference tTarget;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

class SelectorPlayableBehavior : public PlayableBehaviour {};
/// Makes no playable at all.
class SelectorPlayableAsset : public PlayableAsset {};

class TrackTest : public TrackAsset {};

struct PlayableCondition {
  enum class ConditionType { Fixed };
};

class PlayableBuffIconEnable : public PlayableBattleBehaviorBase {
 public:
  Ref<SceneObject> effectPrefab;
  NodeSelector mountNode;
};

/// Content can hold it, but creating its playable is an error.
class PlayableBuffIconEnableAsset : public PlayableBattleBehaviorAsset {};

// No kind of clip, whatever their names say.
struct PowerInfoCheckPlayableAsset {};
struct PowerInfoCheckPlayableBehavior {};

/// A clip about the units of the sand table; what it would play is not settled, so making its playable is an error.
class UnitAttackTimelineAsset : public UnimplementedPlayableAsset {};
class UnitAttackTimelineTrack {};
class UnitAttackTimelineBehavior {};

}  // namespace orbis
