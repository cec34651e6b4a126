#include "battle/timeline/idle_kinds.h"

#include "battle/timeline/control/playable_none.h"
#include "engine/reflect/type_builder.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

void RegisterIdleKindTypes(TypeRegistry& types) {
  types.Add<PlayableObjectControlAsset, PlayableAsset>("PlayableObjectControlAsset");
  types.Add<PlayableObjectDirectionMovetoAsset, PlayableObjectControlAsset>("PlayableObjectDirectionMovetoAsset");
  types.Add<PlayableObjectPathFindAsset, PlayableObjectControlAsset>("PlayableObjectPathFindAsset");
  types.Add<PlayableObjectPathMoveAsset, PlayableObjectControlAsset>("PlayableObjectPathMoveAsset");
  types.Add<PlayableObjectMovetoAsset, PlayableAsset>("PlayableObjectMovetoAsset");
  types.Add<PlayableObjectLookAtAsset, PlayableAsset>("PlayableObjectLookAtAsset");
  types.Add<SelectorPlayableAsset, PlayableAsset>("SelectorPlayableAsset");
  types.Add<TrackTest, TrackAsset>("TrackTest");
  types.Add<PlayableBuffIconEnableAsset, PlayableBattleBehaviorAsset>("PlayableBuffIconEnableAsset");
  types.Add<UnitAttackTimelineAsset, PlayableAsset>("UnitAttackTimelineAsset").NotExported();
}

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

void PlayableObjectControlAsset::SetBehavior(PlayableObjectControlBehavior& behaviour) const {
  behaviour.isSpeedBase = isSpeedBase;
  behaviour.dotSpeed = dotSpeed;
}

void PlayableObjectPathFindAsset::Describe(TypeBuilder<PlayableObjectPathFindAsset>& type) {
  type.Field("refNodesParent", &PlayableObjectPathFindAsset::refNodesParent)
      .Field("nodes", &PlayableObjectPathFindAsset::nodes);
}

void PlayableObjectPathMoveAsset::Describe(TypeBuilder<PlayableObjectPathMoveAsset>& type) {
  type.Field("MoveSetting", &PlayableObjectPathMoveAsset::MoveSetting)
      .Field("RotateSetting", &PlayableObjectPathMoveAsset::RotateSetting);
}

void PlayableObjectMovetoAsset::Describe(TypeBuilder<PlayableObjectMovetoAsset>& type) {
  type.Field("refControl", &PlayableObjectMovetoAsset::refControl)
      .Field("refTarget", &PlayableObjectMovetoAsset::refTarget)
      .Field("isUseDuration", &MovetoPace::isUseDuration)
      .Field("dotDuration", &MovetoPace::dotDuration)
      .Field("isUseSpeed", &MovetoPace::isUseSpeed)
      .Field("speed", &MovetoPace::speed);
}

BehaviourPtr PlayableObjectMovetoAsset::CreatePlayable(PlayableGraph& graph, SceneObject&) {
  const auto behaviour = std::make_shared<PlayableObjectMovetoBehavior>(*this);
  behaviour->tControl = refControl.Resolve<Transform>(graph.GetResolver());
  behaviour->tTarget = refTarget.Resolve<Transform>(graph.GetResolver());
  return behaviour->tControl && behaviour->tTarget ? behaviour : EmptyClip();
}

void PlayableObjectLookAtAsset::Describe(TypeBuilder<PlayableObjectLookAtAsset>& type) {
  type.Field("tControl", &PlayableObjectLookAtAsset::tControl).Field("tTarget", &PlayableObjectLookAtAsset::tTarget);
}

BehaviourPtr PlayableObjectLookAtAsset::CreatePlayable(PlayableGraph&, SceneObject&) { return EmptyClip(); }

}  // namespace orbis
