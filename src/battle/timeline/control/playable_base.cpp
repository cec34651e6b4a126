/*
 * Makes, places and destroys the effect of a clip's behaviour, and finds the TimelineBehaviour
 * that a clip's owner belongs to. InitEffect needs the template and the nodes set beforehand;
 * ReleaseEffect ends what it began.
 */
#include "battle/timeline/control/playable_base.h"

#include "battle/timeline/control/timeline_behaviour.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"

namespace orbis {

bool PlayableBase::InitEffect() {
  if (!EffectPrefab) return false;
  Transform& effect = Instantiate(*EffectPrefab).transform();
  Effect = effect.object();
  // The parent comes before the pose: the position and rotation taken from the init node are the
  // world's, so the effect can hang from the mount node and still stand at the init node.
  effect.SetParent(MountNode ? MountNode.get() : InitNode.get());
  effect.SetLocalScale(Vector3(1));
  if (InitNode) {
    // An enabled InitRotation replaces the node's rotation; it is not added to it.
    effect.SetRotation(EnableInitRotation ? FromEuler(InitRotation) : InitNode->rotation());
    effect.SetPosition(InitNode->position());
  } else {
    effect.SetLocalRotation(Quaternion());
    effect.SetLocalPosition(Vector3(0));
  }
  return true;
}

void PlayableBase::ReleaseEffect() {
  Destroy(std::exchange(Effect, nullptr));
  EffectPrefab = nullptr;
}

void PlayableBaseAsset::Describe(TypeBuilder<PlayableBaseAsset>& type) {
  type.Field("EnableGenericBinding", &PlayableBaseAsset::EnableGenericBinding)
      .Field("EnableInitScale", &EffectPlacement::EnableInitScale)
      .Field("InitScale", &EffectPlacement::InitScale)
      .Field("EnableInitRotation", &EffectPlacement::EnableInitRotation)
      .Field("InitRotation", &EffectPlacement::InitRotation)
      .Field("EnableInitPosition", &EffectPlacement::EnableInitPosition)
      .Field("InitPosition", &EffectPlacement::InitPosition)
      .Field("Effect", &EffectPlacement::Effect)
      .Field("EffectPrefab", &EffectPlacement::EffectPrefab)
      .Field("NodeInit", &PlayableBaseAsset::NodeInit)
      .Field("NodeMount", &PlayableBaseAsset::NodeMount)
      .Field("NodeTarget", &PlayableBaseAsset::NodeTarget);
}

Ref<TimelineBehaviour> PlayableBaseAsset::GetTimelineRoot(const SceneObject& owner) {
  // A container decides even when its root is null; the search above the owner, which starts at
  // its parent, is only for owners without one.
  if (const auto* container = owner.GetComponent<TimelineContainer>()) return container->TimelineRoot;
  const Transform* parent = owner.transform().parent();
  return parent ? parent->object().GetComponentInParent<TimelineBehaviour>(true) : nullptr;
}

}  // namespace orbis
