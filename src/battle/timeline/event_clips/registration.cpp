#include "battle/timeline/event_clips/registration.h"

#include "battle/timeline/event_clips/cue_clips.h"
#include "battle/timeline/event_clips/hit_clip.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterEventClipTypes(TypeRegistry& types) {
  types.Add<PlayableBattleHeroPowerInfoCallAsset, PlayableAsset>("PlayableBattleHeroPowerInfoCallAsset");
  types.Add<PlayableBattlePlayEffectAsset, PlayableAsset>("PlayableBattlePlayEffectAsset");
  types.Add<PlayableBattleShowEffectNameAsset, PlayableAsset>("PlayableBattleShowEffectNameAsset");
  types.Add<PlayableBattleAudioMountAsset, PlayableAsset>("PlayableBattleAudioMountAsset");
  types.Add<PlayableBattleAudioMountTrack, PlayableTrack>("PlayableBattleAudioMountTrack");

  using Phase = PlayableBattlePlayEffectAsset::BattleEffectType;
  types.AddEnum<Phase>("PlayableBattlePlayEffectAsset.BattleEffectType",
                       {{"Normal", Phase::Normal}, {"PreEffect", Phase::PreEffect}, {"PostEffect", Phase::PostEffect}});
}

}  // namespace orbis
