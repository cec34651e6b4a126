/*
 * Enters the timeline control types in the registry: the components, the operations on directors,
 * the empty clip behaviour, the base of effect clips and the tween settings.
 */
#include "battle/timeline/control/registration.h"

#include "battle/timeline/control/playable_base.h"
#include "battle/timeline/control/timeline_behaviour.h"
#include "battle/timeline/control/timeline_extensions.h"
#include "battle/timeline/control/tween_timeline_setting.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterTimelineControlTypes(TypeRegistry& types) {
  types.Add<TimelineBehaviour, Component>("TimelineBehaviour");
  types.Add<TimelineContainer, Component>("TimelineContainer");
  types.Add<TimelineRandomPlay, Component>("TimelineRandomPlay");
  types.Add<TimelineExtensions>("TimelineExtensions");
  // The same operations are added to the director's own type here, so that they can be called on a
  // director as well as on TimelineExtensions.
  TimelineExtensions::Extend(types.Add<PlayableDirector, Component>("Engine.PlayableDirector"));

  types.Add<PlayableNoneBehavior, PlayableBehaviour>("PlayableNoneBehavior").NotExported();
  types.Add<PlayableBaseAsset, PlayableAsset>("PlayableBaseAsset");
  // The struct has no Describe of its own, so its fields are listed here.
  types.Add<TweenTimelineSetting>("TweenTimelineSetting")
      .Field("isUseDuration", &TweenTimelineSetting::isUseDuration)
      .Field("duration", &TweenTimelineSetting::duration)
      .Field("isUseSpeed", &TweenTimelineSetting::isUseSpeed)
      .Field("speed", &TweenTimelineSetting::speed)
      .Field("ease", &TweenTimelineSetting::ease);
}

}  // namespace orbis
