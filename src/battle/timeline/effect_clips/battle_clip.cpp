/*
 * Finds the action that a clip belongs to. It is read from the ActionInfoContainer on the graph's
 * owner itself, not from the objects above it, and a behaviour given that action takes its caster
 * from it.
 */
#include "battle/timeline/effect_clips/battle_clip.h"

#include "battle/timeline/player/action_info_container.h"
#include "battle/timeline/player/battle_hero.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

Ref<BattleHero> PlayableBattleBehaviorBase::caster() const { return playingInfo ? playingInfo->caster : nullptr; }

void PlayableBattleBehaviorAsset::Describe(TypeBuilder<PlayableBattleBehaviorAsset>& type) {
  type.Field("index", &PlayableBattleBehaviorAsset::index)
      .Field("target_index", &PlayableBattleBehaviorAsset::target_index);
}

ActionInfoPtr PlayableBattleBehaviorAsset::GetPlayingInfo(const SceneObject& owner) {
  const auto* container = owner.GetComponent<ActionInfoContainer>();
  return container ? container->playingInfo : nullptr;
}

ActionInfoPtr PlayableBattleBehaviorAsset::GetPlayingInfo(const SceneObject& owner, int skillIndex) {
  // A missing action and a missing entry both give null, so callers need one test.
  const ActionInfoPtr info = GetPlayingInfo(owner);
  return info && info->GetSkillInfo(skillIndex) ? info : nullptr;
}

}  // namespace orbis
