/*
 * Enters the asset classes of the turn and effect clips in a type registry, each with its C++
 * type, its base and its name as text.
 */
#include "battle/timeline/effect_clips/registration.h"

#include "battle/timeline/effect_clips/effect_mount_clips.h"
#include "battle/timeline/effect_clips/shot_clips.h"
#include "battle/timeline/effect_clips/turn_clips.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterEffectClipTypes(TypeRegistry& types) {
  // A base is added before the classes that name it as theirs, so a new clip belongs below its
  // base. Only assets are entered; their behaviours are made in code by CreatePlayable.
  types.Add<PlayableBattleBehaviorAsset, PlayableAsset>("PlayableBattleBehaviorAsset");
  types.Add<PlayableCasterTurnAsset, PlayableBattleBehaviorAsset>("PlayableCasterTurnAsset");
  types.Add<PlayableLocalRotateToAsset, PlayableBattleBehaviorAsset>("PlayableLocalRotateToAsset");

  // Has to stay ahead of the seven classes below, which all give it as their base.
  types.Add<PlayableEffectAsset, PlayableBattleBehaviorAsset>("PlayableEffectAsset");
  types.Add<PlayableEffectMountAsset, PlayableEffectAsset>("PlayableEffectMountAsset");
  types.Add<PlayableEffectMountAllAsset, PlayableEffectAsset>("PlayableEffectMountAllAsset");
  types.Add<PlayableEffectRangeMountAsset, PlayableEffectAsset>("PlayableEffectRangeMountAsset");
  types.Add<PlayableEffectBallisticAsset, PlayableEffectAsset>("PlayableEffectBallisticAsset");
  types.Add<PlayableEffectMoveAsset, PlayableEffectAsset>("PlayableEffectMoveAsset");
  types.Add<PlayableEffectJumpAsset, PlayableEffectAsset>("PlayableEffectJumpAsset");
  types.Add<PlayableEffectBezierMoveAsset, PlayableEffectAsset>("PlayableEffectBezierMoveAsset");
}

}  // namespace orbis
