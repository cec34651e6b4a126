#include "battle/timeline/lua_clips/playable_lua_table.h"

#include "battle/timeline/control/playable_none.h"
#include "core/lua/lua_host.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

void PlayableLuaTable::Describe(TypeBuilder<PlayableLuaTable>& type) {
  type.Constructor<>()
      .Property("name", &PlayableLuaTable::name)
      .Property("Param", &PlayableLuaTable::Param)
      .Property("goOwner", &PlayableLuaTable::goOwner)
      .Property("goControl", &PlayableLuaTable::goControl)
      .Property("intValue", &PlayableLuaTable::intValue)
      .Property("luaCallTable", &PlayableLuaTable::luaCallTable)
      .Method("Init", &PlayableLuaTable::Init)
      .Method("Init", &PlayableLuaTable::InitFromPath);
}

void PlayableLuaTable::Init(LuaTableRef table) {
  m_LuaCallTable = std::move(table);
  m_LuaProcessFrame = Find("OnProcessFrame");
}

void PlayableLuaTable::InitFromPath(std::string_view path) {
  const LuaController* lua = LuaHost::controller();
  if (const LuaTableRef table = lua ? lua->GetTable(path) : nullptr) Init(table);
}

void PlayableLuaTable::OnBehaviourPlay(const Playable&) {
  const LuaFunctionRef handler = Find(name);
  if (!handler) return CallTable("OnBehaviourPlay");
  handler.Call(m_LuaCallTable, this, name);
}

void PlayableLuaTable::ProcessFrame(const Playable&) {
  // A copy, as the function may call `Init`.
  if (const LuaFunctionRef function = m_LuaProcessFrame) function.Call(m_LuaCallTable, this);
}

void PlayableLuaTable::OnPlayableDestroy(const Playable&) {
  m_LuaProcessFrame = nullptr;
  Guarded([this] { CallTable("OnPlayableDestroy"); });
  Init(nullptr);
}

LuaFunctionRef PlayableLuaTable::Find(std::string_view key) const {
  return m_LuaCallTable ? m_LuaCallTable.Get(key).TryAs<LuaFunctionRef>().value_or(nullptr) : nullptr;
}

void PlayableLuaTable::CallTable(std::string_view key) {
  if (const LuaFunctionRef function = Find(key)) function.Call(m_LuaCallTable, this);
}

void PlayableLuaTableAsset::Describe(TypeBuilder<PlayableLuaTableAsset>& type) {
  type.Stored("_luaEventName", &PlayableLuaTableAsset::m_LuaEventName)
      .Stored("_luaTablePath", &PlayableLuaTableAsset::m_LuaTablePath)
      .Stored("_param", &PlayableLuaTableAsset::m_Param)
      .Stored("_objectControl", &PlayableLuaTableAsset::m_ObjectControl)
      .Property("luaTable", &PlayableLuaTableAsset::luaTable);
}

BehaviourPtr PlayableLuaTableAsset::CreatePlayable(PlayableGraph& graph, SceneObject& owner) {
  const auto behaviour = std::make_shared<PlayableLuaTable>();
  behaviour->name = m_LuaEventName;
  behaviour->Param = m_Param;
  behaviour->goOwner = owner;
  behaviour->goControl = m_ObjectControl.Resolve<SceneObject>(graph.GetResolver());
  if (!m_LuaTablePath.empty()) behaviour->InitFromPath(m_LuaTablePath);
  return behaviour->luaCallTable() ? behaviour : EmptyClip();
}

void PlayableLuaTableLookup::DescribeOn(TypeBuilder<GameTools>& type) {
  type.Static("GetPlayableLuaTableAsset", &PlayableLuaTableLookup::GetPlayableLuaTableAsset);
}

Ref<PlayableLuaTableAsset> PlayableLuaTableLookup::GetPlayableLuaTableAsset(const SceneObject& go,
                                                                            std::string_view name) {
  const auto* director = go.GetComponent<PlayableDirector>();
  if (!director) return nullptr;
  for (const PlayableBinding& output : director->outputs()) {
    if (output.streamName == name) return output.sourceObject.As<PlayableLuaTableAsset>();
  }
  return nullptr;
}

}  // namespace orbis
