/*
 * Loads templates, makes instances of them and hands out the interface component on each.
 * DescribeOn adds both loads to the description of ResourceController as statics. Each load
 * answers null when there is no such component to hand out.
 */
#include "ui/panels/panel_loading.h"

#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "ui/image/sprite_sets.h"
#include "ui/panels/ui_base.h"

namespace orbis {

void PanelLoading::DescribeOn(TypeBuilder<ResourceController>& type) {
  type.Static("LoadUIPanel", &PanelLoading::LoadUIPanel)
      .Static("LoadImageAssetLoader", &PanelLoading::LoadImageAssetLoader);
}

UIBase* PanelLoading::LoadUIPanel(const std::string& uiName, Transform* parent) {
  // For "ShopMain" the bundle is "ui/shopmain", while the template inside is asked for with its
  // capitals.
  const std::string bundle = "ui/" + ToLower(uiName);
  const auto original = ResourceController::Load<SceneObject>(bundle, uiName);
  if (!original) Console::Error("can not load object " + uiName);
  // Nobody would be handed an instance that is no panel, so it would stay on the screen for good.
  if (!original || !original->GetComponent<UIBase>()) return nullptr;
  SceneObject& instance = Instantiate(*original, parent);
  // The panel later builds the path of its Lua table from this name.
  instance.SetName(uiName);
  AssetBundleManager::AddAutoUnloadAsset(instance, bundle);
  return instance.GetComponent<UIBase>();
}

ImageAssetLoader* PanelLoading::LoadImageAssetLoader(std::string_view name, SceneObject* rootObj) {
  const Ref<SceneObject> instance = ResourceController::LoadObject(name);
  if (!instance) return nullptr;
  // Without `rootObj` the instance is left with no parent.
  instance->transform().SetParent(rootObj ? &rootObj->transform() : nullptr, true);
  return instance->GetComponent<ImageAssetLoader>();
}

}  // namespace orbis
