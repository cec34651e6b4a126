#pragma once

#include "battle/timeline/idle_kinds.h"
#include "engine/timeline/exposed_reference.h"
#include "engine/timeline/playable_asset.h"

namespace orbis {

class PlayableDestroyObject : public PlayableBehaviour {
 public:
  void Initialize(Ref<SceneObject> objectToDestroy) { m_ObjectToDestroy = std::move(objectToDestroy); }
  void OnPlayableDestroy(const Playable&) override;

 private:
  Ref<SceneObject> m_ObjectToDestroy;
};

/// Destroys an object when the run ends, wherever the clip lies.
class PlayableDestroyObjectAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableDestroyObjectAsset>& type);

  ExposedReference ObjectToDestroy;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

class PlayableFireVisible : public PlayableBehaviour {
 public:
  void Initialize(Ref<SceneObject> object, bool visible);
  void OnBehaviourPlay(const Playable&) override;

 private:
  Ref<SceneObject> m_Object;
  bool m_Visible = false;
};

/// Shows or hides an object when the clip begins, and leaves it so.
class PlayableFireVisibleAsset : public PlayableAsset {
 public:
  static void Describe(TypeBuilder<PlayableFireVisibleAsset>& type);

  ExposedReference VisibleObject;
  bool Visible = false;

  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

class PlayableObjectControlTrack : public TrackOf<PlayableObjectControlAsset, TrackAsset> {};

class PlayableObjectSetPositionBehavior : public PlayableObjectControlBehavior {
 public:
  void OnBehaviourPlay(const Playable&) override;
};

/// Puts one object where another is, when the clip begins.
class PlayableObjectSetPositionAsset : public PlayableObjectControlAsset {
 public:
  BehaviourPtr CreatePlayable(PlayableGraph& graph, SceneObject& owner) override;
};

}  // namespace orbis
