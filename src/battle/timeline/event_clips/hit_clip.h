#pragma once

#include "battle/timeline/effect_clips/battle_clip.h"
#include "battle/timeline/event_clips/hit_pieces.h"

namespace orbis {

/// Every piece shows exactly once: at its time, or as soon as the timeline pauses or ends.
class PlayableBattleHeroPowerInfoCall : public PlayableBattleBehaviorBase {
 public:
  struct PowerSplitInfo : HitPiece {
    std::shared_ptr<PowerInfo> powerInfo;
    Ref<BattleHero> hero;
    /// Which piece of its hit this is, from 0.
    int place = 0;
  };

  PowerInfoSelector powerSelector;
  BattleEvent callname = BattleEvent::Hit;
  /// The pieces that have yet to show.
  std::vector<PowerSplitInfo> powerInfos;

  void ProcessFrame(const Playable& playable) override { ShowDue(playable.progress()); }
  void OnBehaviourPause(const Playable&) override { ShowDue(1); }
  void OnGraphStop(const Playable&) override { ShowDue(1); }
  void OnPlayableDestroy(const Playable&) override { ShowDue(1); }

 private:
  void Begin(const Playable&) override;
  void ReportMissingEntry() const;
  void Split(const std::shared_ptr<PowerInfo>& power);
  void ShowDue(float progress);
  void StartEffects() const;
  void StartEffect(const SkillInfoPtr& entry) const;
};

/// Deals the hits and heals of one entry of the action, in pieces that are spread over the clip, and starts the effects
/// that they set off.
class PlayableBattleHeroPowerInfoCallAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableBattleHeroPowerInfoCallAsset>& type);

  PowerInfoSelector powerSelector;
  /// The clip does nothing unless this and the selector's are `Hit`.
  BattleEvent callname = BattleEvent::Hit;

  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject& owner) override;
};

}  // namespace orbis
