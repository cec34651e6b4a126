#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/timeline/playable_behaviour.h"

namespace orbis {

class PlayableAsset;
class PlayableGraph;
class SceneObject;

inline constexpr double kDefaultClipDuration = 1;

/// A part of an asset to which a director can bind an object.
struct PlayableBinding {
  static void Describe(TypeBuilder<PlayableBinding>& type);

  std::string streamName;
  Ref<PlayableAsset> sourceObject;
};

/// What a clip plays: authored data that makes a new behaviour for every run. A director can also play one by itself.
class PlayableAsset : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<PlayableAsset>& type);

  /// The length of a clip that gives none of its own.
  virtual double duration() const { return kDefaultClipDuration; }
  /// Just the asset itself, under its name, unless it has tracks.
  virtual std::vector<PlayableBinding> outputs() { return {{name(), this}}; }

  /// `owner` is the director's object. Null leaves the clip out, and so does an exception, which is reported.
  virtual BehaviourPtr CreatePlayable([[maybe_unused]] PlayableGraph& graph, [[maybe_unused]] SceneObject& owner) {
    return nullptr;
  }
  /// Adds what runs when a director plays this asset.
  virtual void Populate(PlayableGraph& graph, SceneObject& owner);
};

}  // namespace orbis
