#pragma once

#include "engine/base/error.h"
#include "engine/reflect/type_info.h"
#include "engine/timeline/playable_asset.h"

namespace orbis {

/// What a clip plays when its inputs are missing: it keeps its place on the track and does nothing.
class PlayableNoneBehavior : public PlayableBehaviour {};

inline BehaviourPtr EmptyClip() { return std::make_shared<PlayableNoneBehavior>(); }

/// The base of the kinds of clip that have nothing of their own to play.
class UnimplementedPlayableAsset : public PlayableAsset {
 public:
  BehaviourPtr CreatePlayable(PlayableGraph&, SceneObject&) override {
    throw Error("{}: creating its playable is not implemented", type().name);
  }
};

}  // namespace orbis
