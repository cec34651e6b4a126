/*
 * Holds three small clips that act on scene objects: one destroys an object, one sets its
 * visibility and one moves it to a target. Each asset resolves its exposed references through the
 * graph's director when the playable is created, and the behaviour then keeps the results. The
 * last two act at each play callback, while the first waits until its playable is destroyed.
 */
#include "battle/timeline/scene_clips/object_clips.h"

#include "battle/timeline/control/playable_none.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

// Tied to the playable's destruction, so the object outlives the clip's own end and goes only when
// the playable does.
void PlayableDestroyObject::OnPlayableDestroy(const Playable&) { Destroy(m_ObjectToDestroy); }

void PlayableDestroyObjectAsset::Describe(TypeBuilder<PlayableDestroyObjectAsset>& type) {
  type.Field("ObjectToDestroy", &PlayableDestroyObjectAsset::ObjectToDestroy);
}

BehaviourPtr PlayableDestroyObjectAsset::CreatePlayable(PlayableGraph& graph, SceneObject&) {
  const auto behaviour = std::make_shared<PlayableDestroyObject>();
  behaviour->Initialize(ObjectToDestroy.Resolve<SceneObject>(graph.GetResolver()));
  return behaviour;
}

void PlayableFireVisible::Initialize(Ref<SceneObject> object, bool visible) {
  m_Object = std::move(object);
  m_Visible = visible;
}

void PlayableFireVisible::OnBehaviourPlay(const Playable&) {
  // Sets the state once and never puts the old one back, so the object stays as it is after the
  // clip. A null object is skipped here, since the asset makes the behaviour even when nothing
  // resolves.
  if (m_Object) m_Object->SetActive(m_Visible);
}

void PlayableFireVisibleAsset::Describe(TypeBuilder<PlayableFireVisibleAsset>& type) {
  type.Field("VisibleObject", &PlayableFireVisibleAsset::VisibleObject)
      .Field("Visible", &PlayableFireVisibleAsset::Visible);
}

BehaviourPtr PlayableFireVisibleAsset::CreatePlayable(PlayableGraph& graph, SceneObject&) {
  const auto behaviour = std::make_shared<PlayableFireVisible>();
  behaviour->Initialize(VisibleObject.Resolve<SceneObject>(graph.GetResolver()), Visible);
  return behaviour;
}

void PlayableObjectSetPositionBehavior::OnBehaviourPlay(const Playable&) {
  // Copies the target's position once per play and does not follow it afterwards; rotation and
  // scale stay as they are. Both are tested again because either may have gone since creation.
  if (tControl && tTarget) tControl->SetPosition(tTarget->position());
}

BehaviourPtr PlayableObjectSetPositionAsset::CreatePlayable(PlayableGraph& graph, SceneObject&) {
  const auto behaviour = std::make_shared<PlayableObjectSetPositionBehavior>();
  behaviour->tControl = refControl.Resolve<Transform>(graph.GetResolver());
  behaviour->tTarget = refTarget.Resolve<Transform>(graph.GetResolver());
  SetBehavior(*behaviour);
  // Both ends are needed: if only one resolves, the prepared behaviour is dropped for an empty
  // clip.
  return behaviour->tControl && behaviour->tTarget ? behaviour : EmptyClip();
}

}  // namespace orbis
