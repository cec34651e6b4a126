/*
 * Turns a clip's selectors into nodes and places an instance of its effect there. The asset first
 * copies its settings and the action into the behaviour with InitBehaviorBase; InitEffect then
 * resolves the nodes, and PlaceInstance reads them to choose a parent and a pose. The nodes must
 * therefore be resolved before an instance is placed.
 */
#include "battle/timeline/effect_clips/effect_clip.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"

namespace orbis {

bool PlayableEffectBehavior::InitEffect() {
  if (!effectPrefab) return false;
  ResolveNodes();
  effect = PlaceInstance(Placement::Shot);
  return true;
}

void PlayableEffectBehavior::ReleaseEffect() {
  Destroy(std::exchange(effect, nullptr));
  effectPrefab = nullptr;
}

void PlayableEffectBehavior::ResolveNodes(std::optional<int> hit) {
  const auto resolve = [&](const NodeSelector& selector) -> Ref<Transform> {
    // An invalid selector leaves its node null, which the placement takes as "not given". For a
    // valid one playingInfo must be set, as it is dereferenced.
    if (!NodeSelector::IsValid(&selector)) return nullptr;
    return hit ? selector.GetNode(*playingInfo, 0, *hit) : selector.GetNode(*playingInfo);
  };
  fireNode = resolve(fireNodeSelector);
  mountNode = resolve(mountNodeSelector);
  hitNode = resolve(hitNodeSelector);
}

SceneObject& PlayableEffectBehavior::PlaceInstance(Placement placement) const {
  Transform* parent = FindParent(placement);
  // A mounted effect without a fire node sits on the node that it hangs from; posed before it has a parent, it would
  // stay at the world's origin.
  const bool posedInParent = placement == Placement::Mounted && !fireNode;
  Transform& instance = Instantiate(*effectPrefab, posedInParent ? parent : nullptr).transform();
  instance.SetLocalScale(Vector3(1));
  if (fireNode) {
    // The rotation is the fixed one or that of the fire node's anchor, but the position is taken
    // from the fire node itself.
    instance.SetRotation(initRotation.enable ? FromEuler(initRotation.value)
                                             : AnchorAt(*fireNode, placement).rotation());
    instance.SetPosition(fireNode->position());
  } else {
    instance.SetLocalRotation(Quaternion());
    instance.SetLocalPosition(Vector3(0));
  }
  // Attached after the pose is set in the world, so that the parent's own place does not shift the
  // effect away from the fire node.
  if (!posedInParent) instance.SetParent(parent);
  return instance.object();
}

Transform& PlayableEffectBehavior::AnchorAt(Transform& node, Placement placement) {
  return orbis::GetInverseNode(node,
                               placement == Placement::Mounted ? InverseReset::Placement : InverseReset::Rotation);
}

Transform* PlayableEffectBehavior::FindParent(Placement placement) const {
  // The mount node comes first, then the hit node, then the fire node; with none of them the
  // effect has no parent. A mount node on the caster or a target is replaced by its anchor, while
  // one of another kind is used as it is.
  if (mountNode) {
    const NodeSelector::NodeType kind = mountNodeSelector.nodeType;
    const bool onHero = kind == NodeSelector::NodeType::Caster || kind == NodeSelector::NodeType::Target;
    return onHero ? &AnchorAt(*mountNode, placement) : mountNode.get();
  }
  const Ref<Transform>& node = hitNode ? hitNode : fireNode;
  return node ? &AnchorAt(*node, placement) : nullptr;
}

void PlayableEffectAsset::Describe(TypeBuilder<PlayableEffectAsset>& type) {
  type.Field("effectPrefab", &EffectSetup::effectPrefab)
      .Field("fireNode", &PlayableEffectAsset::fireNode)
      .Field("mountNode", &PlayableEffectAsset::mountNode)
      .Field("hitNode", &PlayableEffectAsset::hitNode)
      .Stored("initScale", &EffectSetup::initScale)
      .Stored("initRotation", &EffectSetup::initRotation)
      .Stored("initPosition", &EffectSetup::initPosition);
}

void PlayableEffectAsset::InitBehaviorBase(PlayableEffectBehavior& behaviour, const ActionInfoPtr& info) const {
  // Without an action the behaviour is left as it was and gets no template from this asset.
  if (!info) return;
  behaviour.playingInfo = info;
  behaviour.fireNodeSelector = fireNode;
  behaviour.mountNodeSelector = mountNode;
  behaviour.hitNodeSelector = hitNode;
  // Assigns the whole shared base at once, so a setting added to EffectSetup is carried over too.
  static_cast<EffectSetup&>(behaviour) = static_cast<const EffectSetup&>(*this);
}

}  // namespace orbis
