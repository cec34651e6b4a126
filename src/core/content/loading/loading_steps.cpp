/*
 * Runs a step either as a Lua function that ends within `Load` or as a scene load followed through
 * its operation.
 */
#include "core/content/loading/loading_steps.h"

#include "core/content/asset_bundle_manager.h"
#include "core/content/bundles/level_operation.h"
#include "core/lua/lua_table_expand.h"
#include "engine/base/text.h"

namespace orbis {

void LuaLoading::Load() {
  m_IsDone = false;
  // Without a table or a "call" the step simply counts as done.
  if (const LuaFunctionRef call = m_LuaTable ? LuaTableExpand::GetLuaFunction(m_LuaTable, "call") : nullptr)
    call.Call();
  m_IsDone = true;
}

bool SceneLoading::IsDone() const { return m_LoadOperation && m_LoadOperation->IsDone(); }

float SceneLoading::Progress() const { return m_LoadOperation ? m_LoadOperation->Progress() : 0; }

void SceneLoading::Load() {
  // "Town" is loaded as scene "Town" from bundle "levels/town".
  m_LoadOperation = AssetBundleManager::LoadLevel("levels/" + ToLower(m_LoadScene), m_LoadScene, false);
}

}  // namespace orbis
