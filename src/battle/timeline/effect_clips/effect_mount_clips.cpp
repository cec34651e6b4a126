/*
 * Places effects that stay on a node: a single one, or one for each hit of the action's first
 * entry, as the asset's `multiple` chooses.
 */
#include "battle/timeline/effect_clips/effect_mount_clips.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void PlayableEffectMount::Begin(const Playable&) {
  if (!effectPrefab) return;
  ResolveNodes();
  effect = PlaceInstance(Placement::Mounted);
}

void PlayableMultipleEffectMount::Begin(const Playable&) {
  const SkillInfoPtr entry = effectPrefab ? playingInfo->GetSkillInfo(0) : nullptr;
  for (int hit = 0; entry && hit < std::ssize(entry->powers); ++hit) {
    // PlaceInstance uses the nodes resolved last, so each hit has to be resolved just before its
    // own instance is made.
    ResolveNodes(hit);
    effects.emplace_back(PlaceInstance(Placement::Mounted));
  }
}

void PlayableMultipleEffectMount::OnPlayableDestroy(const Playable&) {
  // The list is emptied before the loop starts, so a second call finds nothing left to destroy.
  for (const Ref<SceneObject>& instance : std::exchange(effects, {})) Destroy(instance);
}

void PlayableEffectMountAsset::Describe(TypeBuilder<PlayableEffectMountAsset>& type) {
  type.Field("multiple", &PlayableEffectMountAsset::multiple);
}

BehaviourPtr PlayableEffectMountAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const ActionInfoPtr info = GetPlayingInfo(owner, index);
  if (!info) return EmptyClip();
  return multiple ? MakeBehaviour<PlayableMultipleEffectMount>(info) : MakeBehaviour<PlayableEffectMount>(info);
}

}  // namespace orbis
