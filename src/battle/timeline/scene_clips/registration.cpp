/*
 * Enters the scene clip assets, their tracks and the animator selector in the type registry under
 * fixed names. Each asset and track is added with its base type as the second template argument,
 * so the registry knows the inheritance as well as the type.
 */
#include "battle/timeline/scene_clips/registration.h"

#include "battle/timeline/scene_clips/animator_clip.h"
#include "battle/timeline/scene_clips/bullet_time_clip.h"
#include "battle/timeline/scene_clips/camera_shake_clip.h"
#include "battle/timeline/scene_clips/mount_clips.h"
#include "battle/timeline/scene_clips/nest_clip.h"
#include "battle/timeline/scene_clips/object_clips.h"

namespace orbis {

void RegisterSceneClipTypes(TypeRegistry& types) {
  using SelectType = AnimatorPlayableSelector::SelectType;
  // Each string is paired by hand with its enumerator, so a new SelectType value needs a line here
  // to have a name in the registry.
  types.AddEnum<SelectType>("AnimatorPlayableSelector.SelectType", {{"ByName", SelectType::ByName},
                                                                    {"SetBool", SelectType::SetBool},
                                                                    {"SetInt", SelectType::SetInt},
                                                                    {"SetFloat", SelectType::SetFloat},
                                                                    {"None", SelectType::None}});
  types.Add<AnimatorPlayableSelector>("AnimatorPlayableSelector");

  types.Add<AnimatorPlayableAsset, PlayableAsset>("AnimatorPlayableAsset");
  types.Add<PlayableBulletTimeAsset, PlayableAsset>("PlayableBulletTimeAsset");
  types.Add<PlayableCameraShakeAsset, PlayableAsset>("PlayableCameraShakeAsset");
  types.Add<PlayableDestroyObjectAsset, PlayableAsset>("PlayableDestroyObjectAsset");
  types.Add<PlayableFireVisibleAsset, PlayableAsset>("PlayableFireVisibleAsset");
  // The base here is PlayableBaseAsset, not PlayableAsset as for most of its neighbours.
  types.Add<PlayableMountAsset, PlayableBaseAsset>("PlayableMountAsset");
  types.Add<PlayableNestAsset, PlayableAsset>("PlayableNestAsset");
  types.Add<PlayableObjectMountAsset, PlayableAsset>("PlayableObjectMountAsset");
  // This asset declares no fields of its own; refControl, refTarget and the rest are described by
  // PlayableObjectControlAsset, so that type must be named as the base.
  types.Add<PlayableObjectSetPositionAsset, PlayableObjectControlAsset>("PlayableObjectSetPositionAsset");

  types.Add<PlayableCameraShakeTrack, PlayableTrack>("PlayableCameraShakeTrack");
  types.Add<PlayableObjectMountTrack, PlayableTrack>("PlayableObjectMountTrack");
  // TrackAsset matches the second argument of TrackOf in the track's declaration.
  types.Add<PlayableObjectControlTrack, TrackAsset>("PlayableObjectControlTrack");
}

}  // namespace orbis
