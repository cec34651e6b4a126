#include "battle/timeline/lua_clips/registration.h"

#include "battle/timeline/lua_clips/playable_lua_call.h"
#include "battle/timeline/lua_clips/playable_lua_table.h"
#include "engine/reflect/type_builder.h"
#include "ui/tools/game_tools.h"

namespace orbis {

void RegisterLuaClipTypes(TypeRegistry& types) {
  types.Add<PlayableLuaTable, PlayableBehaviour>("PlayableLuaTable");
  types.Add<PlayableLuaTableAsset, PlayableAsset>("PlayableLuaTableAsset");
  auto tools = types.Add<GameTools>("Game.GameTools");
  PlayableLuaTableLookup::DescribeOn(tools);
  types.Add<PlayableLuaCall, PlayableBehaviour>("PlayableLuaCall");
  types.Add<PlayableLuaCallAsset, PlayableAsset>("PlayableLuaCallAsset");
}

}  // namespace orbis
