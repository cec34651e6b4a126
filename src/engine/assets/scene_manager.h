#pragma once

#include "engine/assets/content_request.h"
#include "engine/scene/scene.h"

namespace orbis {

/// Loads and unloads scenes by name: "Init" for a built-in one, "levels/world/World" for one in an open bundle. A scene
/// that cannot be read leaves the loaded ones as they are.
class SceneManager {
 public:
  static void Describe(TypeBuilder<SceneManager>& type);

  /// Its objects have woken when this returns. Throws when there is no such scene.
  static Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  /// Workers decode the scene and its assets; its objects are built at the start of a later frame.
  static std::shared_ptr<ContentRequest> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  /// Unloads at the start of the next frame. Null for a scene that is not loaded or is the only one.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
};

}  // namespace orbis
