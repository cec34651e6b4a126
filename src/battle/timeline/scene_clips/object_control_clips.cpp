/*
 * Turns clip data into behaviours that act on one transform with regard to another. CreatePlayable
 * resolves both exposed references through the graph's resolver and copies the shared settings
 * with SetBehavior; the behaviour it returns does its work later, in OnBehaviourPlay.
 */
#include "battle/timeline/scene_clips/object_control_clips.h"

#include "battle/timeline/control/playable_none.h"
#include "engine/reflect/type_builder.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

void PlayableObjectControlAsset::Describe(TypeBuilder<PlayableObjectControlAsset>& type) {
  type.Field("refControl", &PlayableObjectControlAsset::refControl)
      .Field("refTarget", &PlayableObjectControlAsset::refTarget)
      .Field("ease_1", &PlayableObjectControlAsset::ease_1)
      .Field("testlist", &PlayableObjectControlAsset::testlist)
      .Field("isSpeedBase", &PlayableObjectControlAsset::isSpeedBase)
      .Field("dotSpeed", &PlayableObjectControlAsset::dotSpeed)
      .Field("onEventPlay", &PlayableObjectControlAsset::onEventPlay);
}

BehaviourPtr PlayableObjectControlAsset::CreatePlayable(PlayableGraph&, SceneObject&) { return EmptyClip(); }

// Copies the speed settings only; tControl and tTarget need a graph's resolver, so CreatePlayable
// fills them in.
void PlayableObjectControlAsset::SetBehavior(PlayableObjectControlBehavior& behaviour) const {
  behaviour.isSpeedBase = isSpeedBase;
  behaviour.dotSpeed = dotSpeed;
}

void PlayableObjectSetPositionBehavior::OnBehaviourPlay(const Playable&) {
  // Tested again at play time, since either transform may have gone after the graph was built.
  if (tControl && tTarget) tControl->SetPosition(tTarget->position());
}

BehaviourPtr PlayableObjectSetPositionAsset::CreatePlayable(PlayableGraph& graph, SceneObject&) {
  const auto behaviour = std::make_shared<PlayableObjectSetPositionBehavior>();
  behaviour->tControl = refControl.Resolve<Transform>(graph.GetResolver());
  behaviour->tTarget = refTarget.Resolve<Transform>(graph.GetResolver());
  SetBehavior(*behaviour);
  // If either reference fails to resolve, the half-filled behaviour is dropped for an empty clip.
  return behaviour->tControl && behaviour->tTarget ? behaviour : EmptyClip();
}

}  // namespace orbis
