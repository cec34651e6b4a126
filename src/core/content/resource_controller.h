#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/content/resource_path.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_value.h"

namespace orbis {

class AssetBundle;
class AssetBundleLoadAssetOperation;
class ScriptableObject;
class Shader;
class Sprite;
class TimelineAsset;
class VideoClip;

/// Loads by name everything that is shown. A path is a bundle's name, a slash and an asset's name. An asset that is not
/// there is logged and answered with null; a bundle that cannot be opened is an error. Whatever is instantiated here
/// keeps its bundle open while it lives; other assets last only until a collection finds their bundle unheld.
class ResourceController {
 public:
  using Completion =
      std::function<void(const LuaTableRef& request, AssetBundleLoadAssetOperation& load, const std::string& bundle)>;

  static void Describe(TypeBuilder<ResourceController>& type);

  /// The asset itself, and nothing is logged if it is missing.
  template <class T>
  static Ref<T> Load(std::string_view bundleName, std::string_view filename) {
    return Find({ToLower(bundleName), std::string(filename)}).template As<T>();
  }
  /// The component of a new instance.
  template <std::derived_from<Component> T>
  static Ref<T> Load(std::string_view filename) {
    const auto instance = InstantiateTyped(filename, TypeOf<SceneObject>()).template As<SceneObject>();
    return instance ? instance->template GetComponent<T>() : nullptr;
  }
  /// A copy.
  template <class T>
  static Ref<T> LoadScriptableObject(std::string_view filename) {
    return InstantiateTyped(filename, TypeOf<T>()).template As<T>();
  }

  /// An instance of a template, or a copy of any other asset.
  static Ref<Object> LoadObjectEx(std::string_view filename);
  static Ref<SceneObject> LoadObject(std::string_view filename);
  static Ref<ScriptableObject> LoadScriptableObject(std::string_view filename);
  /// The template itself. The bundle's name must be in lower case.
  static Ref<SceneObject> LoadPrefab(std::string_view path);
  /// The asset itself, and null if it is missing. The bundle's name must be in lower case.
  static Ref<TimelineAsset> LoadTimelineAsset(std::string_view path);
  static std::optional<std::string> LoadText(std::string_view bundleName, std::string_view filename);
  /// From the built-in resources.
  static Ref<VideoClip> LoadVideoClip(std::string_view videoName);

  static Ref<Shader> LoadShader(std::string_view filename);
  /// A new sprite that covers a texture.
  static Ref<Sprite> LoadSprite(std::string_view filename);

  // An icon is the sprite of a template's image.
  /// Leaves an inactive instance behind to hold the bundle.
  static Ref<Sprite> LoadHeroHalfIcon(std::string_view filename);
  static Ref<Sprite> LoadTechIcon(const std::string& id);
  /// The image is on a descendant named "iconImg".
  static Ref<Sprite> LoadLeagueTechIcon(const std::string& id);
  static Ref<Sprite> LoadLeagueFlagIcon(const std::string& id);
  static Ref<Sprite> LoadTalentIcon(const std::string& id);
  static Ref<Sprite> LoadItemMiniIcon(const std::string& id);

  // When one of these ends it sets the table's "finished", and "result" if there is one, and calls its "done". If the
  // active scene changes before the bundle is open, it does none of that.
  /// Instantiates under the table's "parent", or else at its "position".
  static void LoadObjectAsync(std::string_view path, const LuaTableRef& luaTable);
  /// Loads a sprite, or makes one of a texture. The table's "gameObject" holds the bundle.
  static void LoadSpriteAsync(std::string_view path, const LuaTableRef& luaTable);
  static void LoadAsync(const TypeInfo& type, std::string_view path, const LuaTableRef& luaTable, Completion complete);

  /// Instantiates a template under `transform`, if that is still there by then.
  static void LoadAsync(std::string_view path, Transform& transform);

  static std::string GetBundleName(std::string_view path) { return ResourcePath::AsGiven(path).bundle; }
  static std::shared_ptr<AssetBundle> LoadAssetBundle(const std::string& bundleName);
  static void LoadAssetBundleAll(const std::string& bundleName);
  static void LoadAllAssetBundlesAndLoadAllAssets(bool loadAssets);
  static void LoadAssetBundlesByNameAndLoadAllAssets(const std::string& bundleName, bool loadAssets);
  /// Does nothing for a bundle that another depends on. `force` destroys the bundle's assets too.
  static void UnloadAssetBundle(const std::string& bundleName, bool force = false);
  /// Unloads it whatever depends on it.
  static void GMUnloadAssetBundle(const std::string& bundleName, bool force = false);
  /// Unloads the bundles that nothing holds: with `force` now, otherwise soon.
  static void CollectUnloadAsset(bool force = false);

 private:
  static void DescribePictures(TypeBuilder<ResourceController>& type);

  static Ref<Object> Find(const ResourcePath& path);
  /// Logs that there is no such `what`, unless it finds one of the type.
  static Ref<Object> FindOrLog(const ResourcePath& path, const TypeInfo& type, std::string_view what);
  static Ref<Object> InstantiateTyped(std::string_view filename, const TypeInfo& type);
};

}  // namespace orbis
