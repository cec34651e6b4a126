#pragma once

#include "battle/timeline/control/playable_none.h"
#include "battle/timeline/records/selectors.h"
#include "engine/scene/scene_object.h"

namespace orbis {

/// The base of behaviours that act out a part of a hero's action.
class PlayableBattleBehaviorBase : public PlayableBehaviour {
 public:
  int skill_index = 0;
  int target_index = 0;
  ActionInfoPtr playingInfo;

  Ref<BattleHero> caster() const;

  void OnBehaviourPlay(const Playable& playable) final {
    if (!std::exchange(m_Begun, true)) Begin(playable);
  }

 protected:
  /// The clip's first play: an action happens once, however often its timeline is resumed or wound back.
  virtual void Begin(const Playable&) {}

 private:
  bool m_Begun = false;
};

/// The base of clips that belong to an entry of a hero's action.
class PlayableBattleBehaviorAsset : public UnimplementedPlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableBattleBehaviorAsset>& type);
  /// The action that the owner of a graph plays; null for a director that plays none.
  static ActionInfoPtr GetPlayingInfo(const SceneObject& owner);
  /// The same, but null too when the action has no entry `skillIndex`.
  static ActionInfoPtr GetPlayingInfo(const SceneObject& owner, int skillIndex);

  int index = 0;
  int target_index = 0;
};

}  // namespace orbis
