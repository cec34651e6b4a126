#pragma once

#include "battle/timeline/effect_clips/battle_clip.h"

// The kinds that have no behaviour.
namespace orbis {

class PlayableBuffIconEnable : public PlayableBattleBehaviorBase {
 public:
  Ref<SceneObject> effectPrefab;
  NodeSelector mountNode;
};

/// Content can hold it, but creating its playable is an error.
class PlayableBuffIconEnableAsset : public PlayableBattleBehaviorAsset {};

// No kind of clip, whatever their names say.
struct PowerInfoCheckPlayableAsset {};
struct PowerInfoCheckPlayableBehavior {};

}  // namespace orbis
