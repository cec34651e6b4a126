/*
 * Registers the battle timeline's types by passing one registry through each area's own
 * registration function in turn. It adds no type directly, so an area's types reach the registry
 * here only through its call in this list. The calls run strictly in the order written, which
 * matters where one area builds on another's types.
 */
#include "battle/timeline/registration.h"

#include "battle/timeline/control/registration.h"
#include "battle/timeline/effect_clips/registration.h"
#include "battle/timeline/event_clips/registration.h"
#include "battle/timeline/idle_kinds.h"
#include "battle/timeline/lua_clips/registration.h"
#include "battle/timeline/player/registration.h"
#include "battle/timeline/records/registration.h"
#include "battle/timeline/references/registration.h"
#include "battle/timeline/scene_clips/registration.h"

namespace orbis {

void RegisterBattleTimelineTypes(TypeRegistry& types) {
  RegisterTimelineControlTypes(types);
  RegisterReferenceDataTypes(types);
  RegisterLuaClipTypes(types);
  RegisterBattleRecordTypes(types);
  RegisterBattlePlayerTypes(types);
  RegisterEffectClipTypes(types);
  // Before the scene clips, since the set-position clip grows out of an idle one.
  RegisterIdleKindTypes(types);
  RegisterSceneClipTypes(types);
  RegisterEventClipTypes(types);
}

}  // namespace orbis
