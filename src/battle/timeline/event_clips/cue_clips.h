#pragma once

#include "battle/timeline/effect_clips/battle_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/color.h"
#include "engine/timeline/track_asset.h"

// Clips that set something off at the moment where they begin.
namespace orbis {

/// Starts the action's pre-effects or its post-effects.
class PlayableBattlePlayEffectAsset : public PlayableAsset {
 public:
  enum class BattleEffectType { Normal = 1, PreEffect = 5, PostEffect = 6 };

  static void Describe(TypeBuilder<PlayableBattlePlayEffectAsset>& type);

  /// Kept with the content.
  int index = 0;
  BattleEffectType effectType = BattleEffectType::PostEffect;

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;
};

class PlayableBattlePlayEffect : public PlayableBattleBehaviorBase {
 public:
  using BattleEffectType = PlayableBattlePlayEffectAsset::BattleEffectType;

  BattleEffectType effectType = BattleEffectType::PostEffect;

 private:
  void Begin(const Playable&) override;
};

/// Shows the name of the action's first effect over each of its targets, until the action ends.
class PlayableBattleShowEffectNameAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableBattleShowEffectNameAsset>& type);

  /// Kept with the content; the name always stands at the head.
  NodeSelector targetSelector{NodeSelector::NodeType::Target, "head"};
  Color textColor{1, 1, 1, 1};

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;
};

class PlayableBattleShowEffectName : public PlayableBattleBehaviorBase {
 public:
  Color color;
  std::vector<Ref<SceneObject>> goEffectList;

  void OnPlayableDestroy(const Playable&) override;

 private:
  void Begin(const Playable&) override;
  void ShowOver(BattleHero& hero, const std::string& key);
};

/// Plays a sound at a node, to its end even if the action ends first.
class PlayableBattleAudioMountAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableBattleAudioMountAsset>& type);

  NodeSelector mountNodeSelector;
  Ref<AudioClip> clip;

  double duration() const override { return m_Duration; }
  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;

 private:
  double m_Duration = kDefaultClipDuration;
};

class PlayableBattleAudioMount : public PlayableBattleBehaviorBase {
 public:
  NodeSelector mountNodeSelector;
  Ref<AudioClip> audioClip;

 private:
  void Begin(const Playable&) override;
};

class PlayableBattleAudioMountTrack : public TrackOf<PlayableBattleAudioMountAsset> {};

}  // namespace orbis
