#include "battle/timeline/lua_clips/playable_lua_call.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_graph.h"

namespace orbis {
namespace {

void Trace(std::string_view callback, const Playable& playable) {
  Console::Info(fmt::format("{} {}", callback, playable.ToString()));
}

void TraceWithFrame(std::string_view callback, const Playable& playable) {
  Console::Info(fmt::format("{} {} {}", callback, playable.ToString(), playable.frame.ToString()));
}

}  // namespace

void PlayableLuaCall::Describe(TypeBuilder<PlayableLuaCall>& type) {
  type.Property("luaCallPath", &PlayableLuaCall::luaCallPath);
}

void PlayableLuaCall::OnPlayableCreate(const Playable& playable) { Trace("OnPlayableCreate", playable); }
void PlayableLuaCall::OnGraphStart(const Playable& playable) { Trace("OnGraphStart", playable); }
void PlayableLuaCall::OnBehaviourPlay(const Playable& playable) { TraceWithFrame("OnBehaviourPlay", playable); }
void PlayableLuaCall::OnBehaviourPause(const Playable& playable) { TraceWithFrame("OnBehaviourPause", playable); }
void PlayableLuaCall::OnGraphStop(const Playable& playable) { Trace("OnGraphStop", playable); }
void PlayableLuaCall::OnPlayableDestroy(const Playable& playable) { Trace("OnPlayableDestroy", playable); }

void PlayableLuaCallAsset::Describe(TypeBuilder<PlayableLuaCallAsset>& type) {
  type.Stored("_luaCallPath", &PlayableLuaCallAsset::luaCallPath)
      .Property("luaCallPath", &PlayableLuaCallAsset::luaCallPath);
}

BehaviourPtr PlayableLuaCallAsset::CreatePlayable(PlayableGraph& graph, SceneObject& owner) {
  Console::Info(graph.GetRootPlayable().ToString());
  Console::Info(owner.name());
  return std::make_shared<PlayableLuaCall>();
}

}  // namespace orbis
