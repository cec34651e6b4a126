#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/script/lua_value.h"

namespace orbis {

class ContentRequest;

/// Changes scenes for the scripts. The scene "World" is in the bundle "levels/world", which an empty marker object of
/// that name keeps open. The loader must outlive the scenes that it replaces, since its work stops with it.
class SceneLoader : public Component {
 public:
  static void Describe(TypeBuilder<SceneLoader>& type);

  /// Raised after each main scene has loaded, before the table's "OnLoaded".
  static Event<>& SceneLoaded();

  /// Null without a table.
  std::optional<std::string> GetCurrentSceneName() const;
  /// Replaces every scene by the one that the table's "LoadingSceneName" names, then co-calls its "OnLoaded". A scene
  /// that cannot be loaded is logged; the others then stay, and nobody is told that it has loaded.
  void PrepareLoading();
  void PrepareUnloading() {}

  /// Adds the future's "AdditiveScene", then sets its "finished", and its "sceneObject" to the marker unless it failed.
  void LoadAdditiveScene(const LuaTableRef& future);
  /// Unloads every scene of that name but the active one, sets "finished" and collects the bundles.
  void UnLoadAdditiveScene(const LuaTableRef& future);

  /// Adds the built-in scene that "LoadingSceneName" names, then co-calls "OnLoaded". Ignored while it is under way.
  void StartLoadingAddtive();
  /// Stops guarding that load, which goes on; `StartLoadingAddtive` and `Unload` are accepted again.
  void StartLoading() { m_AsyncOperation = nullptr; }
  /// Sets the future's "finished" once the scene has gone. Ignored if it is not loaded, or while a built-in one loads.
  void Unload(std::string_view sceneName, const LuaTableRef& future);

  std::string GetActiveSceneName() const;
  bool HasSceneByName(std::string_view sceneName) const;
  void SetActiveSceneByName(std::string_view sceneName);
  /// Lists the loaded scenes in the table: without the active one, unless its "Additive" is false.
  void GetLoadedSceneNameInto(const LuaTableRef& future) const;
  SceneObject* FindObjectInScene(std::string_view sceneName, std::string_view objectName) const;

  std::optional<std::string> GetActiveLightingSettingsName() const { return CurrentLightingSettingsName; }
  /// Applies "LightingSettingsPreset/" + `name` directly, past the lighting stack.
  void SetLightingSettingsByName(const std::string& name);

  LuaTableRef luaTable;
  std::optional<std::string> CurrentLightingSettingsName;
  Event<> OnSceneLightSettingsApply;

 private:
  Routine CoLoadMainScene(std::string sceneName);
  Routine CoLoadAdditiveScene(std::string sceneName, LuaTableRef future);
  Routine CoUnloadAdditiveScene(std::string sceneName, LuaTableRef future);
  std::string LoadingSceneName() const;
  void OnLoaded() const;

  std::shared_ptr<ContentRequest> m_AsyncOperation;
};

}  // namespace orbis
