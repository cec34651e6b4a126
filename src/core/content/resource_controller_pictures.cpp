// The loads of ResourceController that answer sprites and shaders.

#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"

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

}  // namespace

void ResourceController::DescribePictures(TypeBuilder<ResourceController>& type) {
  type.Static("LoadShader", &LoadShader).Static("LoadSprite", &LoadSprite).Static("LoadSpriteAsync", &LoadSpriteAsync);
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

}  // namespace orbis
