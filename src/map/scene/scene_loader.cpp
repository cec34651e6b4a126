/*
 * Carries out the scene changes that Lua asks for, and tells the script through its table or a
 * future when they are done. Main and additive scenes come from bundles and load in coroutines,
 * each leaving a marker object tied to its bundle; a second path loads a built-in scene and is
 * guarded by m_AsyncOperation. The main and built-in loads take their scene name from luaTable and
 * end in its "OnLoaded", so that table must be set before them.
 */
#include "map/scene/scene_loader.h"

#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "core/lua/co_call_runner.h"
#include "core/lua/lua_host.h"
#include "core/lua/lua_table_expand.h"
#include "core/scene/name_search.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "map/render/lighting/lighting_configuration.h"

namespace orbis {
namespace {

struct SceneLoaderEvents {
  Event<> sceneLoaded;
};

/// Holds back the automatic unloading of bundles, however the routine that owns it comes to its end.
class UnloadingPause {
 public:
  UnloadingPause() { AssetBundleManager::SetLoadingScene(true); }
  UnloadingPause(const UnloadingPause&) = delete;
  UnloadingPause& operator=(const UnloadingPause&) = delete;
  ~UnloadingPause() {
    // A coroutine frame dropped at shutdown also runs this destructor, and the manager is then
    // left alone.
    if (Engine::isRunning()) AssetBundleManager::SetLoadingScene(false);
  }
};

Scenes& AllScenes() { return Engine::current().scenes(); }

std::string BundleOfScene(std::string_view sceneName) { return "levels/" + ToLower(sceneName); }

/// Null, and logged, if the scene's bundle cannot be opened.
std::shared_ptr<AssetBundleLoadLevelOperation> BeginLevelLoad(const std::string& sceneName, bool additive) {
  std::shared_ptr<AssetBundleLoadLevelOperation> load;
  Guarded([&] { load = AssetBundleManager::LoadLevel(BundleOfScene(sceneName), sceneName, additive); });
  return load;
}

SceneObject& CreateBundleMarker(std::string_view sceneName) {
  const std::string bundle = BundleOfScene(sceneName);
  SceneObject& marker = SceneObject::Create(bundle);
  AssetBundleManager::AddAutoUnloadAsset(marker, bundle);
  return marker;
}

/// A restart may have closed the table's state meanwhile.
void MarkFinished(const LuaTableRef& future) {
  if (future) future.Set("finished", true);
}

}  // namespace

void SceneLoader::Describe(TypeBuilder<SceneLoader>& type) {
  type.Property("luaTable", &SceneLoader::luaTable)
      .Property("CurrentLightingSettingsName", &SceneLoader::CurrentLightingSettingsName)
      .Property("OnSceneLightSettingsApply", &SceneLoader::OnSceneLightSettingsApply)
      .StaticProperty("SceneLoaded", &SceneLoaded)
      .Method("GetCurrentSceneName", &SceneLoader::GetCurrentSceneName)
      .Method("PrepareLoading", &SceneLoader::PrepareLoading)
      .Method("PrepareUnloading", &SceneLoader::PrepareUnloading)
      .Method("LoadAdditiveScene", &SceneLoader::LoadAdditiveScene)
      .Method("UnLoadAdditiveScene", &SceneLoader::UnLoadAdditiveScene)
      .Method("StartLoadingAddtive", &SceneLoader::StartLoadingAddtive)
      .Method("StartLoading", &SceneLoader::StartLoading)
      .Method("Unload", &SceneLoader::Unload)
      .Method("GetActiveSceneName", &SceneLoader::GetActiveSceneName)
      .Method("HasSceneByName", &SceneLoader::HasSceneByName)
      .Method("SetActiveSceneByName", &SceneLoader::SetActiveSceneByName)
      .Method("GetLoadedSceneNameInto", &SceneLoader::GetLoadedSceneNameInto)
      .Method("FindObjectInScene", &SceneLoader::FindObjectInScene)
      .Method("GetActiveLightingSettingsName", &SceneLoader::GetActiveLightingSettingsName)
      .Method("SetLightingSettingsByName", &SceneLoader::SetLightingSettingsByName);
}

Event<>& SceneLoader::SceneLoaded() { return Service<SceneLoaderEvents>().sceneLoaded; }

std::optional<std::string> SceneLoader::GetCurrentSceneName() const {
  // A table without the function gives the same empty answer as no table, whereas LoadingSceneName
  // throws in both cases.
  if (!luaTable) return std::nullopt;
  const LuaFunctionRef answer = LuaTableExpand::GetLuaFunction(luaTable, "GetCurrentSceneName");
  return answer ? answer.Call<std::optional<std::string>>() : std::nullopt;
}

std::string SceneLoader::LoadingSceneName() const {
  const LuaFunctionRef answer = luaTable ? LuaTableExpand::GetLuaFunction(luaTable, "LoadingSceneName") : nullptr;
  if (!answer) throw Error("the scene loader's luaTable has no function LoadingSceneName");
  return answer.Call<std::string>();
}

void SceneLoader::OnLoaded() const {
  if (!LuaHost::controller() || !luaTable) return;
  if (const LuaFunctionRef onLoaded = LuaTableExpand::GetLuaFunction(luaTable, "OnLoaded")) {
    CoCallRunner::instance().LuaCoCall(onLoaded);
  }
}

// The name is fetched before the coroutine starts, so a missing function throws to the caller with
// nothing yet loading.
void SceneLoader::PrepareLoading() { StartCoroutine(CoLoadMainScene(LoadingSceneName())); }

// The name is taken by value, since the coroutine outlives the call that starts it and a reference
// could dangle across an await.
Routine SceneLoader::CoLoadMainScene(std::string sceneName) {
  {
    const UnloadingPause pause;
    const auto load = BeginLevelLoad(sceneName, false);
    co_await load;
    // Leaving here still ends the pause, and skips both the event and the script's OnLoaded.
    if (!load || !load->succeeded()) co_return;
    // The new scene has no marker during these frames, so the pause has to last until one is
    // created.
    co_await Frames(2);
    CreateBundleMarker(sceneName);
  }
  // Outside the block, so the pause is over before listeners and the script run.
  SceneLoaded().Invoke();
  OnLoaded();
}

void SceneLoader::LoadAdditiveScene(const LuaTableRef& future) {
  StartCoroutine(CoLoadAdditiveScene(future.Get<std::string>("AdditiveScene"), future));
}

Routine SceneLoader::CoLoadAdditiveScene(std::string sceneName, LuaTableRef future) {
  // A scene that is already there is not loaded again, but still gets a further marker and counts
  // as a success.
  if (!HasSceneByName(sceneName)) {
    const auto load = BeginLevelLoad(sceneName, true);
    co_await load;
    if (!load || !load->succeeded()) co_return MarkFinished(future);
  }
  const Ref<SceneObject> marker = CreateBundleMarker(sceneName);
  // Set before "finished", so a script that polls for the end finds the marker in place.
  if (future) future.Set("sceneObject", marker);
  MarkFinished(future);
}

void SceneLoader::UnLoadAdditiveScene(const LuaTableRef& future) {
  StartCoroutine(CoUnloadAdditiveScene(future.Get<std::string>("AdditiveScene"), future));
}

Routine SceneLoader::CoUnloadAdditiveScene(std::string sceneName, LuaTableRef future) {
  // A copy, since the list shifts as scenes go.
  const std::vector<std::shared_ptr<Scene>> scenes = AllScenes().loaded();
  for (const std::shared_ptr<Scene>& scene : scenes) {
    // The active scene is asked for anew each time round, as it may change while an unload is
    // awaited.
    if (scene->name() != sceneName || scene.get() == &AllScenes().active()) continue;
    const auto unload = SceneManager::UnloadSceneAsync(*scene);
    co_await unload;
  }
  MarkFinished(future);
  ResourceController::CollectUnloadAsset(true);
}

void SceneLoader::StartLoadingAddtive() {
  if (m_AsyncOperation) return;
  const auto load = m_AsyncOperation = SceneManager::LoadSceneAsync(LoadingSceneName(), LoadSceneMode::Additive);
  // The request is captured as a plain pointer, because a shared one held in its own callback
  // would keep it alive through itself.
  load->OnCompleted([self = Ref<SceneLoader>(this), request = load.get()] {
    if (!self) return;
    // Guarded keeps an error in OnLoaded from skipping the release of the guard below. A failed
    // load releases it too, without calling the script.
    if (request->error().empty()) Guarded([&] { self->OnLoaded(); });
    // Tested again, since the script that OnLoaded runs may have destroyed the loader.
    if (self) self->m_AsyncOperation = nullptr;
  });
}

void SceneLoader::Unload(std::string_view sceneName, const LuaTableRef& future) {
  if (m_AsyncOperation) return;
  if (const auto unload = SceneManager::UnloadSceneAsync(sceneName)) {
    // The loader is not captured, so the future is answered even if the loader has gone by then.
    unload->OnCompleted([future] { MarkFinished(future); });
  }
}

std::string SceneLoader::GetActiveSceneName() const { return AllScenes().active().name(); }

bool SceneLoader::HasSceneByName(std::string_view sceneName) const { return AllScenes().Find(sceneName) != nullptr; }

void SceneLoader::SetActiveSceneByName(std::string_view sceneName) {
  if (Scene* scene = AllScenes().Find(sceneName)) AllScenes().SetActive(*scene);
}

void SceneLoader::GetLoadedSceneNameInto(const LuaTableRef& future) const {
  const bool additiveOnly = LuaTableExpand::GetBoolean(future, "Additive", true);
  int count = 0;
  for (const std::shared_ptr<Scene>& scene : std::vector(AllScenes().loaded())) {
    // Keys count from 1 without gaps, as Lua lists do. With World active and World, Town and Cave
    // loaded in that order, the default gives 1 = Town and 2 = Cave; with "Additive" false, World
    // is 1 and the others move to 2 and 3.
    if (!additiveOnly || scene.get() != &AllScenes().active()) future.Set(++count, scene->name());
  }
}

SceneObject* SceneLoader::FindObjectInScene(std::string_view sceneName, std::string_view objectName) const {
  const Scene* scene = AllScenes().Find(sceneName);
  if (!scene) return nullptr;
  for (const SceneObject* root : scene->GetRootObjects()) {
    if (const Transform* found = SearchByName(root->transform(), objectName)) return &found->object();
  }
  return nullptr;
}

void SceneLoader::SetLightingSettingsByName(const std::string& name) {
  const auto preset = ResourceController::LoadScriptableObject("LightingSettingsPreset/" + name);
  // A preset of another type applies nothing, yet its name is still recorded and the event raised.
  if (const auto lighting = preset.As<LightingConfiguration>()) lighting->Load();
  CurrentLightingSettingsName = name;
  OnSceneLightSettingsApply.Invoke();
}

}  // namespace orbis
