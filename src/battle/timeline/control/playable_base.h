#pragma once

#include "battle/timeline/control/playable_none.h"
#include "engine/scene/scene_object.h"

namespace orbis {

class TimelineBehaviour;

/// What a clip that places an effect and its behaviour both hold. Of the three placements only the rotation is applied.
struct EffectPlacement {
  bool EnableInitScale = false;
  bool EnableInitRotation = false;
  bool EnableInitPosition = false;
  Vector3 InitScale;
  Vector3 InitRotation;
  Vector3 InitPosition;
  /// The live instance.
  Ref<SceneObject> Effect;
  Ref<SceneObject> EffectPrefab;
};

/// The base of behaviours that place an effect at a node.
class PlayableBase : public PlayableBehaviour, public EffectPlacement {
 public:
  Ref<Transform> InitNode;
  Ref<Transform> MountNode;
  Ref<Transform> TargetNode;

  /// Makes the effect below the mount node, or else the init node, and places it at the init node; false without a
  /// template.
  bool InitEffect();
  /// Forgets the template too, so that the effect is never made again.
  void ReleaseEffect();
};

/// The base of clips that place an effect at nodes which they know by name.
class PlayableBaseAsset : public UnimplementedPlayableAsset, public EffectPlacement {
 public:
  static void Describe(TypeBuilder<PlayableBaseAsset>& type);
  /// What the owner's `TimelineContainer` names; without one, the nearest above the owner.
  static Ref<TimelineBehaviour> GetTimelineRoot(const SceneObject& owner);

  /// The names are those of the director's references, not of the timeline root's nodes.
  bool EnableGenericBinding = false;
  std::string NodeInit;
  std::string NodeMount;
  std::string NodeTarget;
};

}  // namespace orbis
