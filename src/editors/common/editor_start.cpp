/*
 * Holds two start-up routines: one brings up the root and waits for its Lua state, the other opens
 * the bundles where no root does.
 */
#include "editors/common/editor_start.h"

#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_manager.h"
#include "core/helpers/game_editor_setting.h"
#include "core/lua/lua_host.h"
#include "core/objects/root_objects.h"
#include "engine/assets/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace orbis {

Routine CoStartFramework() {
  if (!RootObjects::instance().root) {
    // Set before the load, so that it already holds when the objects of "Init" wake.
    GameEditorSetting::SetEditorMode(true);
    SceneManager::LoadSceneAsync("Init", LoadSceneMode::Additive);
  }
  while (!RootObjects::instance().root || !LuaHost::controller()) co_await NextFrame();
}

Routine CoStartBundles() {
  if (RootObjects::instance().root || AssetBundleManager::Init()) co_return;
  if (!ResourceManager::Instance()) {
    DontDestroyOnLoad(SceneObject::Create("ResourceManager").AddComponent<ResourceManager>().object());
  }
  const auto manifest = AssetBundleManager::InitializeFromFile();
  // The manifest takes effect at the manager's next step.
  co_await NextFrame();
  co_await manifest;
  // Only after the manifest has been awaited.
  AssetBundleManager::InitAutoManage();
}

}  // namespace orbis
