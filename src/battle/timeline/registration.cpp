#include "battle/timeline/registration.h"

#include "battle/timeline/control/registration.h"
#include "battle/timeline/lua_clips/registration.h"
#include "battle/timeline/references/registration.h"
#include "battle/timeline/scene_clips/registration.h"

namespace orbis {

void RegisterBattleTimelineTypes(TypeRegistry& types) {
  RegisterTimelineControlTypes(types);
  RegisterReferenceDataTypes(types);
  RegisterSceneClipTypes(types);
  RegisterLuaClipTypes(types);
}

}  // namespace orbis
