/*
 * Puts effects on scene nodes, in two ways. `PlayableMount` finds its nodes by name, keeps one
 * effect across pauses and laps, and releases it near the clip's end or on destruction.
 * `PlayableObjectMountBehavior` takes its node from the reference tree and makes a new copy at
 * each play, which its pause callback destroys. In both, the asset looks up the nodes when the
 * playable is created, before any play callback.
 */
#include "battle/timeline/scene_clips/mount_clips.h"

#include "battle/timeline/control/timeline_behaviour.h"
#include "battle/timeline/scene_clips/clip_end.h"
#include "engine/scene/instantiate.h"

namespace orbis {

// Fills fields inherited from the base, which `InitEffect` relies on, so it has to run before the
// first play.
void PlayableMount::Initialize(Ref<SceneObject> effectPrefab, Ref<Transform> initNode, Ref<Transform> mountNode,
                               bool isInline) {
  EffectPrefab = std::move(effectPrefab);
  InitNode = std::move(initNode);
  MountNode = std::move(mountNode);
  m_Inline = isInline;
}

void PlayableMount::OnBehaviourPlay(const Playable&) {
  // After a pause, or in a further lap, the effect is still there.
  if (!Effect) InitEffect();
}

void PlayableMount::ProcessFrame(const Playable& playable) {
  // Only an inline effect goes here: at progress 0.995 it is released, at 0.98 it stays. Any other
  // waits for `OnPlayableDestroy`.
  if (m_Inline && IsAtItsEnd(playable)) ReleaseEffect();
}

void PlayableMountAsset::Describe(TypeBuilder<PlayableMountAsset>& type) {
  type.Field("inline", &PlayableMountAsset::isInline);
}

BehaviourPtr PlayableMountAsset::CreatePlayable(PlayableGraph& graph, SceneObject& owner) {
  const auto behaviour = std::make_shared<PlayableMount>();
  behaviour->Initialize(EffectPrefab, FindNode(NodeInit, graph, owner), FindNode(NodeMount, graph, owner), isInline);
  return behaviour;
}

// Looks in one of two places and never falls back to the other: the director's reference values
// with generic binding, else the timeline root's dictionary. A missing director, root or name
// gives null.
Ref<Transform> PlayableMountAsset::FindNode(const std::string& name, const PlayableGraph& graph,
                                            const SceneObject& owner) const {
  if (EnableGenericBinding) {
    const PlayableDirector* director = graph.GetResolver();
    // The call needs this flag, but it is not read afterwards: the result of the cast alone
    // decides.
    bool valid = false;
    return director && !name.empty() ? director->GetReferenceValue(name, valid).As<Transform>() : nullptr;
  }
  const Ref<TimelineBehaviour> root = GetTimelineRoot(owner);
  return root && root->transformDictionary().contains(name) ? root->transformDictionary().at(name) : nullptr;
}

void PlayableObjectMountBehavior::OnBehaviourPlay(const Playable&) {
  if (!goPrefab) return;
  Transform& instance = Instantiate(*goPrefab, parentTransform.get()).transform();
  goInstance = instance.object();
  // Resets the copy's local values under its parent, so that it sits exactly on the node whatever
  // transform the prefab was saved with.
  instance.SetLocalScale(Vector3(1));
  instance.SetLocalRotation(Quaternion());
  instance.SetLocalPosition(Vector3(0));
}

void PlayableObjectMountAsset::Describe(TypeBuilder<PlayableObjectMountAsset>& type) {
  type.Field("effectPrefab", &PlayableObjectMountAsset::effectPrefab)
      .Stored("refMountNode", &PlayableObjectMountAsset::refMountNode);
}

BehaviourPtr PlayableObjectMountAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const auto behaviour = std::make_shared<PlayableObjectMountBehavior>();
  behaviour->goPrefab = effectPrefab;
  behaviour->parentTransform = refMountNode.Resolve(owner.GetComponent<ReferenceDataTreeBase>());
  // Without a node the clip is empty. A missing prefab is not checked here, since the play
  // callback returns early for it.
  return behaviour->parentTransform ? behaviour : EmptyClip();
}

}  // namespace orbis
