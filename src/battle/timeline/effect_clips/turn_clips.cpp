/*
 * Turns the caster over the length of a clip, either towards a point or to a local rotation. The
 * assets work out the caster's transform and the goal in CreatePlayable, and the behaviour's Begin
 * only starts the tween from them. A node that moves between the two calls therefore does not
 * change the goal.
 */
#include "battle/timeline/effect_clips/turn_clips.h"

#include "battle/timeline/player/battle_hero.h"
#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {
namespace {

std::string PointText(Vector3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

}  // namespace

void PlayableLookAt::Begin(const Playable& playable) {
  if (tControl) tweener = DOLookAt(*tControl, v3Target, playable.duration, true);
}

void PlayableCasterTurnAsset::Describe(TypeBuilder<PlayableCasterTurnAsset>& type) {
  type.Field("targetNode", &PlayableCasterTurnAsset::targetNode)
      .Field("useLocalOffset", &PlayableCasterTurnAsset::useLocalOffset)
      .Field("localOffset", &PlayableCasterTurnAsset::localOffset)
      .Field("useGlobalOffset", &PlayableCasterTurnAsset::useGlobalOffset)
      .Field("globalOffset", &PlayableCasterTurnAsset::globalOffset);
}

BehaviourPtr PlayableCasterTurnAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const ActionInfoPtr info = GetPlayingInfo(owner);
  const Ref<Transform> node = info ? targetNode.GetNode(*info) : nullptr;
  // A missing action and a missing node both end here quietly; only a missing caster is logged as
  // an error.
  if (!node) return EmptyClip();
  if (!info->caster) {
    Console::Error("can not find caster " + info->ToString());
    return EmptyClip();
  }
  // playingInfo is not set on this behaviour, so its Begin relies on tControl and v3Target alone.
  const auto behaviour = std::make_shared<PlayableLookAt>();
  behaviour->tControl = info->caster->transform();
  behaviour->v3Target = PointAt(*node);
  // Serves the log only: a node outside any hero is still turned to.
  if (const auto* faced = node->object().GetComponentInParent<BattleHero>()) {
    Console::Info(fmt::format("{} turnto {} value {} -> {}", info->caster->name(), faced->name(),
                              PointText(behaviour->tControl->position()), PointText(behaviour->v3Target)));
  }
  return behaviour;
}

Vector3 PlayableCasterTurnAsset::PointAt(const Transform& node) const {
  Vector3 point = node.position();
  // A node without a parent takes the offset as it stands. With both offsets in use, such a node
  // at (1, 0, 2), a localOffset of (0, 0, 1) and a globalOffset of (0, 1, 0) give (1, 1, 3).
  if (useLocalOffset) point += node.parent() ? node.parent()->TransformVector(localOffset) : localOffset;
  return useGlobalOffset ? point + globalOffset : point;
}

void PlayableLocalRotateTo::Begin(const Playable& playable) {
  if (tControl) tweener = DOLocalRotate(*tControl, v3Rotation, playable.duration);
}

void PlayableLocalRotateToAsset::Describe(TypeBuilder<PlayableLocalRotateToAsset>& type) {
  type.Field("rotation", &PlayableLocalRotateToAsset::rotation);
}

BehaviourPtr PlayableLocalRotateToAsset::CreatePlayable(PlayableGraph&, SceneObject& owner) {
  const auto behaviour = std::make_shared<PlayableLocalRotateTo>();
  behaviour->playingInfo = GetPlayingInfo(owner);
  // Without a caster tControl stays empty, and Begin then starts no turn.
  if (const Ref<BattleHero> caster = behaviour->caster()) behaviour->tControl = caster->transform();
  behaviour->v3Rotation = rotation;
  return behaviour;
}

}  // namespace orbis
