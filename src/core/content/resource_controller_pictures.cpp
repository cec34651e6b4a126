// The loads of ResourceController that answer sprites and shaders.

#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "core/scene/name_search.h"
#include "engine/canvas/image/image.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

/// Null for null.
Ref<Sprite> SpriteCovering(const Ref<Texture>& texture) {
  if (!texture) return nullptr;
  const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Sprite::Create(texture, whole, Vector2(0));
}

void StoreSprite(const LuaTableRef& request, AssetBundleLoadAssetOperation& load, const std::string& bundle) {
  Ref<Sprite> sprite = load.GetAsset<Sprite>();
  if (!sprite) sprite = SpriteCovering(load.GetAsset<Texture>());
  if (sprite) request.Set("result", sprite);
  AssetBundleManager::AddAutoUnloadAsset(request.Get("gameObject").TryAs<Ref<SceneObject>>().value_or(nullptr), bundle);
}

Ref<Sprite> SpriteOf(const Ref<SceneObject>& icon) {
  const Image* image = icon ? icon->GetComponent<Image>() : nullptr;
  return image ? image->sprite() : nullptr;
}

Ref<SceneObject> FindIcon(std::string_view bundle, const std::string& asset) {
  auto icon = ResourceController::Load<SceneObject>(bundle, asset);
  if (!icon) Console::Error("can not find " + asset);
  return icon;
}

}  // namespace

void ResourceController::DescribePictures(TypeBuilder<ResourceController>& type) {
  type.Static("LoadShader", &LoadShader)
      .Static("LoadSprite", &LoadSprite)
      .Static("LoadSpriteAsync", &LoadSpriteAsync)
      .Static("LoadHeroHalfIcon", &LoadHeroHalfIcon)
      .Static("LoadTechIcon", &LoadTechIcon)
      .Static("LoadLeagueTechIcon", &LoadLeagueTechIcon)
      .Static("LoadLeagueFlagIcon", &LoadLeagueFlagIcon)
      .Static("LoadTalentIcon", &LoadTalentIcon)
      .Static("LoadItemMiniIcon", &LoadItemMiniIcon);
}

Ref<Shader> ResourceController::LoadShader(std::string_view filename) {
  return FindOrLog(ResourcePath::InLowerCase(filename), TypeOf<Shader>(), "shader").As<Shader>();
}

Ref<Sprite> ResourceController::LoadSprite(std::string_view filename) {
  return SpriteCovering(FindOrLog(ResourcePath::InLowerCase(filename), TypeOf<Texture>(), "object").As<Texture>());
}

void ResourceController::LoadSpriteAsync(std::string_view path, const LuaTableRef& luaTable) {
  LoadAsync(TypeOf<Object>(), path, luaTable, StoreSprite);
}

Ref<Sprite> ResourceController::LoadHeroHalfIcon(std::string_view filename) {
  const auto path = ResourcePath::InLowerCase(filename);
  const auto prefab = FindOrLog(path, TypeOf<SceneObject>(), "object").As<SceneObject>();
  if (!prefab) return nullptr;
  SceneObject& instance = Instantiate(*prefab);
  instance.SetActive(false);
  AssetBundleManager::AddAutoUnloadAsset(instance, path.bundle);
  return SpriteOf(instance);
}

Ref<Sprite> ResourceController::LoadTechIcon(const std::string& id) {
  return SpriteOf(FindIcon("icon/tech", "TechIcon_" + id));
}

Ref<Sprite> ResourceController::LoadLeagueTechIcon(const std::string& id) {
  const std::string asset = "ALLYTECHIcon_" + id;
  const Ref<SceneObject> icon = FindIcon("icon/allytech", asset);
  if (!icon) return nullptr;
  const Transform* picture = SearchByName(icon->transform(), "iconImg");
  if (!picture) Console::Error("can not find icon in " + asset);
  return picture ? SpriteOf(picture->object()) : nullptr;
}

Ref<Sprite> ResourceController::LoadLeagueFlagIcon(const std::string& id) {
  return SpriteOf(FindIcon("icon/alliance", id));
}

Ref<Sprite> ResourceController::LoadTalentIcon(const std::string& id) {
  return SpriteOf(FindIcon("icon/talent", "TALENTIcon_" + id));
}

Ref<Sprite> ResourceController::LoadItemMiniIcon(const std::string& id) {
  return SpriteOf(FindIcon("icon/itemmini", "mini_item_icon_" + id));
}

}  // namespace orbis
