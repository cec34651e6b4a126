/*
 * Loads a scene from a bundle in a single `Update`, with marker objects holding the bundle open
 * before and after.
 */
#include "core/content/bundles/level_operation.h"

#include "core/content/asset_bundle_manager.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/error.h"
#include "engine/scene/scene_object.h"

namespace orbis {

AssetBundleLoadLevelOperation::AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName,
                                                             bool isAdditive)
    : m_AssetBundleName(std::move(assetBundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {
  // Holds the bundle between the request and the `Update` that serves it, when a collection could
  // otherwise unload it.
  CreateMarker();
}

bool AssetBundleLoadLevelOperation::Update() {
  m_Succeeded = Guarded([this] {
    // Something may have been unloaded by name since the request.
    AssetBundleManager::OpenWithDependencies(m_AssetBundleName);
    SceneManager::LoadScene(m_AssetBundleName + "/" + m_LevelName,
                            m_IsAdditive ? LoadSceneMode::Additive : LoadSceneMode::Single);
    // A `Single` load takes the first marker away with the scenes it replaces, so the new scene
    // needs its own.
    CreateMarker();
  });
  // Set after a failure too, so that whoever waits is released.
  m_FinishLoad = true;
  return false;
}

void AssetBundleLoadLevelOperation::CreateMarker() const {
  AssetBundleManager::AddAutoUnloadAsset(SceneObject::Create(m_AssetBundleName), m_AssetBundleName);
}

}  // namespace orbis
