/*
 * Sets off an action's further effects, shows effect names over its targets, and plays sounds at a
 * node. Each asset's CreatePlayable looks up the action being played and copies its settings into
 * a behaviour, which does its work once, in Begin. Without an action an empty clip is returned
 * instead, so Begin can use playingInfo unchecked. Only the name labels are kept by their
 * behaviour and removed with it.
 */
#include "battle/timeline/event_clips/cue_clips.h"

#include "battle/timeline/player/hero_battle_controller.h"
#include "battle/timeline/player/hero_labels.h"
#include "engine/base/console.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/type_builder.h"
#include "ui/text/localization_tool.h"

namespace orbis {

void PlayableBattlePlayEffectAsset::Describe(TypeBuilder<PlayableBattlePlayEffectAsset>& type) {
  type.Field("index", &PlayableBattlePlayEffectAsset::index)
      .Field("effectType", &PlayableBattlePlayEffectAsset::effectType);
}

BehaviourPtr PlayableBattlePlayEffectAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const auto behaviour = std::make_shared<PlayableBattlePlayEffect>();
  behaviour->playingInfo = PlayableBattleBehaviorAsset::GetPlayingInfo(owner);
  behaviour->effectType = effectType;
  return behaviour->playingInfo ? behaviour : EmptyClip();
}

void PlayableBattlePlayEffect::Begin(const Playable&) {
  RecordList<SkillActionInfo> entries;
  // Any other type, such as Normal, leaves the list empty, so nothing is started.
  if (effectType == BattleEffectType::PreEffect) entries = playingInfo->PreEffects;
  if (effectType == BattleEffectType::PostEffect) entries = playingInfo->PostEffects;
  for (const SkillInfoPtr& entry : entries) caster()->ProcessEffect(playingInfo, entry);
}

void PlayableBattleShowEffectNameAsset::Describe(TypeBuilder<PlayableBattleShowEffectNameAsset>& type) {
  type.Field("targetSelector", &PlayableBattleShowEffectNameAsset::targetSelector)
      .Field("textColor", &PlayableBattleShowEffectNameAsset::textColor);
}

BehaviourPtr PlayableBattleShowEffectNameAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const auto behaviour = std::make_shared<PlayableBattleShowEffectName>();
  behaviour->playingInfo = PlayableBattleBehaviorAsset::GetPlayingInfo(owner, 0);
  behaviour->color = textColor;
  return behaviour->playingInfo ? behaviour : EmptyClip();
}

void PlayableBattleShowEffectName::Begin(const Playable&) {
  const SkillInfoPtr entry = playingInfo->GetSkillInfo(0);
  if (!entry) return;
  // The text keys count effects from 1 while effectIndex counts from 0: skill 1203 with
  // effectIndex 0 gives HERO_BATTLE_BUFF_NAME_1203_1. The sum is done in 64 bits so that adding 1
  // cannot overflow a 32-bit index.
  const std::string key =
      fmt::format("HERO_BATTLE_BUFF_NAME_{}_{}", playingInfo->skill_id, int64_t{entry->effectIndex} + 1);
  // There is one label for each power, so a target named by two powers gets two. A power whose
  // hero is not found is passed over.
  for (const auto& power : RecordList<PowerInfo>(entry->powers)) {
    if (const Ref<BattleHero> hero = playingInfo->GetHero(power->target_id())) ShowOver(*hero, key);
  }
}

void PlayableBattleShowEffectName::ShowOver(BattleHero& hero, const std::string& key) {
  std::optional<std::string> name;
  // The text is looked up before the label is made, so a missing key leaves no label without its
  // name over the hero.
  if (!LocalizationTool::TryGetLocalizedText(key, name)) return Console::Error("can not find " + key);
  const Ref<SceneObject> label = ShowHeroLabel("BattleEffectName", hero, LoadHeroInfoPanel());
  if (!label) return;
  // Recorded before the text is looked for, so that a label without a Text component is also
  // removed at the end.
  goEffectList.push_back(label);
  if (auto* text = label->GetComponentInChildren<Text>()) {
    text->SetText(*name);
    text->SetColor(color);
  }
}

void PlayableBattleShowEffectName::OnPlayableDestroy(const Playable&) {
  // Emptying the list first means that a repeated call destroys no label twice.
  for (const Ref<SceneObject>& label : std::exchange(goEffectList, {})) Destroy(label);
}

void PlayableBattleAudioMountAsset::Describe(TypeBuilder<PlayableBattleAudioMountAsset>& type) {
  type.Field("mountNodeSelector", &PlayableBattleAudioMountAsset::mountNodeSelector)
      .Field("clip", &PlayableBattleAudioMountAsset::clip)
      .Stored("m_Duration", &PlayableBattleAudioMountAsset::m_Duration);
}

BehaviourPtr PlayableBattleAudioMountAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const auto behaviour = std::make_shared<PlayableBattleAudioMount>();
  behaviour->playingInfo = PlayableBattleBehaviorAsset::GetPlayingInfo(owner);
  behaviour->mountNodeSelector = mountNodeSelector;
  behaviour->audioClip = clip;
  return behaviour->playingInfo ? behaviour : EmptyClip();
}

void PlayableBattleAudioMount::Begin(const Playable&) {
  // A clip whose selector is not valid stays silent, as does one whose node is not found.
  if (!NodeSelector::IsValid(&mountNodeSelector)) return;
  if (const Ref<Transform> node = mountNodeSelector.GetNode(*playingInfo)) {
    // The battle controller is given the sound and the behaviour keeps no handle to it, so
    // destroying the playable does not stop it.
    playingInfo->battleController->PlayAudioClip(*node, audioClip);
  }
}

}  // namespace orbis
