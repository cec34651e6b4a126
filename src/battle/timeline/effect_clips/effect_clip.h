#pragma once

#include "battle/timeline/effect_clips/battle_clip.h"
#include "core/scene/children.h"
#include "core/scene/vector3_setter.h"

namespace orbis {

/// What an effect clip and its behaviour both hold. Of the three setters only the rotation is applied.
struct EffectSetup {
  Ref<SceneObject> effectPrefab;
  Vector3Setter initScale;
  Vector3Setter initRotation;
  Vector3Setter initPosition;
};

/// The base of behaviours that put an effect into the battle. The effect starts at the fire node, and goes along with
/// the mount node, or else the hit node, or else the fire node. It lasts until the action ends, at the most.
class PlayableEffectBehavior : public PlayableBattleBehaviorBase, public EffectSetup {
 public:
  /// As a shot uses it: an existing child keeps its place and scale.
  static Transform& GetInverseNode(Transform& node) { return orbis::GetInverseNode(node, InverseReset::Rotation); }

  NodeSelector fireNodeSelector;
  NodeSelector mountNodeSelector;
  NodeSelector hitNodeSelector;
  Ref<Transform> fireNode;
  Ref<Transform> mountNode;
  Ref<Transform> hitNode;
  Ref<SceneObject> effect;

  /// Makes and places the effect of a shot; false without a template.
  bool InitEffect();
  /// Forgets the template too, so that the effect is never made again.
  void ReleaseEffect();

  void OnPlayableDestroy(const Playable&) override { ReleaseEffect(); }

 protected:
  /// Without a fire node and a mount node, a mounted effect lies on the hit node, and a shot at the world's origin.
  enum class Placement { Shot, Mounted };

  /// With `hit`, for that hit of the action's first entry, whichever the selectors themselves name.
  void ResolveNodes(std::optional<int> hit = std::nullopt);
  /// A new instance of the template, at the nodes that were resolved last.
  SceneObject& PlaceInstance(Placement placement) const;

 private:
  static Transform& AnchorAt(Transform& node, Placement placement);
  Transform* FindParent(Placement placement) const;
};

/// The base of clips that put an effect into the battle.
class PlayableEffectAsset : public PlayableBattleBehaviorAsset, public EffectSetup {
 public:
  static void Describe(TypeBuilder<PlayableEffectAsset>& type);

  NodeSelector fireNode;
  NodeSelector mountNode;
  NodeSelector hitNode;

  /// Without an action the behaviour stays without a template, and so does nothing.
  void InitBehaviorBase(PlayableEffectBehavior& behaviour, const ActionInfoPtr& info) const;

 protected:
  template <class Behaviour, class... Arguments>
  BehaviourPtr MakeBehaviour(const ActionInfoPtr& info, const Arguments&... arguments) const {
    const auto behaviour = std::make_shared<Behaviour>(arguments...);
    InitBehaviorBase(*behaviour, info);
    return behaviour;
  }
};

}  // namespace orbis
