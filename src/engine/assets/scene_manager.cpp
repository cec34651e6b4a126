/*
 * Finds scenes by name in the built-in library or an open bundle, and loads or unloads them. Both
 * ways of loading go through `Locate` and `Build`; the asynchronous one only puts a request
 * between them. Unloading is posted to the engine and not done within the call.
 */
#include "engine/assets/scene_manager.h"

#include "engine/assets/asset_address.h"
#include "engine/assets/json_importer.h"
#include "engine/assets/libraries.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

// Where a scene is to be looked for. It shares ownership of the library, which so lives at least
// until the load has been started.
struct Location {
  std::shared_ptr<AssetLibrary> library;
  std::string asset;
};

Scenes& LoadedScenes() { return Engine::current().scenes(); }

Location Locate(std::string_view name) {
  const Libraries& libraries = Service<Libraries>();
  const std::optional<AssetAddress> address = AssetAddress::TryParse(name);
  // A name that is no address, or whose bundle is not open, falls through to the built-in scenes.
  // A closed bundle therefore shows up later as a scene that does not exist.
  if (auto bundle = address ? libraries.Find(address->owner) : nullptr) return {std::move(bundle), address->asset};
  return {libraries.scenes().shared_from_this(), std::string(name)};
}

Scene& Build(const Ref<Object>& asset, std::string_view name, LoadSceneMode mode) {
  // A missing asset and one that is not a scene both give null here, and so the same error.
  const Ref<SceneAsset> scene = asset.As<SceneAsset>();
  if (!scene) throw Error("there is no scene \"{}\"", name);
  return scene->Load(mode);
}

}  // namespace

void SceneManager::Describe(TypeBuilder<SceneManager>& type) {
  type.Static("LoadScene", [](std::string_view name, LoadSceneMode mode) { return &LoadScene(name, mode); })
      .Defaults(LoadSceneMode::Single)
      .Static("LoadSceneAsync", &LoadSceneAsync)
      .Defaults(LoadSceneMode::Single)
      .Static("UnloadSceneAsync", [](std::string_view name) { return UnloadSceneAsync(name); })
      .Static("GetActiveScene", [] { return &LoadedScenes().active(); })
      .Static("SetActiveScene", [](Scene& scene) { LoadedScenes().SetActive(scene); })
      .Static("GetSceneByName", [](std::string_view name) { return LoadedScenes().Find(name); })
      .StaticProperty("loadedScenes", [] { return LoadedScenes().loaded(); });
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  const Location location = Locate(name);
  return Build(location.library->LoadAsset(location.asset), name, mode);
}

std::shared_ptr<ContentRequest> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const Location location = Locate(name);
  const auto request = std::make_shared<ContentRequest>();
  const auto reading = location.library->LoadAssetAsync(location.asset);
  // The handler belongs to `reading`, so a shared pointer to that would keep both for ever if the engine ended first.
  reading->OnCompleted([request, read = reading.get(), name = std::string(name), mode] {
    // The reading error is replaced by one that names the scene as the caller wrote it.
    if (!read->error().empty()) return request->Finish(fmt::format("the scene \"{}\" cannot be read", name));
    // The scene is built only after the reading has succeeded, so a failed read leaves the loaded
    // scenes alone.
    request->FinishWith([&] { Build(read->result, name, mode); });
  });
  return request;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene* found = LoadedScenes().Find(name);
  // An unknown name gives null, as does a scene that cannot be unloaded, so callers must check
  // before they wait.
  return found ? UnloadSceneAsync(*found) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  // The last loaded scene is refused, so that one always remains.
  if (!scene.isLoaded() || LoadedScenes().loaded().size() == 1) return nullptr;
  auto operation = std::make_shared<AsyncOperation>();
  // Sharing ownership keeps the scene alive until the posted work runs, even if the caller lets go
  // of it.
  Engine::current().Post([operation, kept = scene.shared_from_this()] {
    LoadedScenes().Unload(*kept);
    operation->Complete();
  });
  return operation;
}

}  // namespace orbis
