#pragma once

#include "engine/timeline/playable_asset.h"

namespace orbis {

/// Writes its callbacks' names to the console, but for those of every frame.
class PlayableBulletTime : public PlayableBehaviour {
 public:
  void Initialize(float bulletTimeTimeScale) { m_BulletTimeTimeScale = bulletTimeTimeScale; }

  void OnPlayableCreate(const Playable&) override;
  void OnGraphStart(const Playable&) override;
  void OnBehaviourDelay(const Playable&) override;
  void OnBehaviourPlay(const Playable&) override;
  void ProcessFrame(const Playable& playable) override;
  void OnGraphStop(const Playable&) override;
  void OnPlayableDestroy(const Playable&) override;

 private:
  void Restore();

  float m_BulletTimeTimeScale = 0;
  float m_OriginalTimeScale = 1;
  bool m_Began = false;
};

/// Eases the game's time scale to its own over the clip, and gives the one from before back when the run pauses or
/// ends.
class PlayableBulletTimeAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableBulletTimeAsset>& type);

  float BulletTimeTimeScale = 0;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

}  // namespace orbis
