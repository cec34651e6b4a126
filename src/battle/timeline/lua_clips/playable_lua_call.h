#pragma once

#include "engine/timeline/playable_asset.h"

namespace orbis {

/// A probe that writes each of its callbacks to the console, and calls no Lua.
class PlayableLuaCall : public PlayableBehaviour {
 public:
  static void Describe(TypeBuilder<PlayableLuaCall>& type);

  std::string luaCallPath;

  void OnPlayableCreate(const Playable& playable) override;
  void OnGraphStart(const Playable& playable) override;
  void OnBehaviourPlay(const Playable& playable) override;
  void OnBehaviourPause(const Playable& playable) override;
  void OnGraphStop(const Playable& playable) override;
  void OnPlayableDestroy(const Playable& playable) override;
};

class PlayableLuaCallAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableLuaCallAsset>& type);

  /// Kept for scripts; the probe is not given it.
  std::string luaCallPath;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

}  // namespace orbis
