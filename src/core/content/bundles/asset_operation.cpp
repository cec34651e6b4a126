/*
 * Carries out the steps of queued asset loads. An asynchronous load waits for its bundle and
 * dependencies, starts a request on the open bundle and leaves the queue; the request's callback
 * later stores the asset and tells the handlers. A change of scene before that request ends the
 * load early, and the manifest variant skips all of this and only installs its manifest.
 */
#include "core/content/bundles/asset_operation.h"

#include "core/content/asset_bundle_manager.h"
#include "engine/scene/engine.h"

namespace orbis {

bool AssetBundleLoadAssetOperationSimulation::Update() {
  InvokeCompletionEvent();
  return false;
}

AssetBundleLoadAssetOperationFull::AssetBundleLoadAssetOperationFull(std::string assetBundleName, std::string assetName,
                                                                     const TypeInfo& type, std::string loadBySceneName)
    : m_AssetBundleName(std::move(assetBundleName)),
      m_AssetName(std::move(assetName)),
      m_Type(type),
      m_LoadBySceneName(std::move(loadBySceneName)) {}

// True keeps the operation queued for another frame, which happens only while the bundle is not
// ready and no error is known.
bool AssetBundleLoadAssetOperationFull::Update() {
  if (SceneChanged()) {
    InvokeCompletionObjectEvent(false);
    return false;
  }
  std::string error;
  std::shared_ptr<LoadedAssetBundle> loaded;
  if (AssetBundleManager::TryGetLoadedAssetBundle(m_AssetBundleName, error, loaded)) {
    StartRequest(*loaded->MAssetBundle);
  } else if (error.empty()) {
    // Asking again does nothing while the files are on their way, and reopens whatever was unloaded meanwhile.
    AssetBundleManager::LoadAssetBundleFromFileAsync(m_AssetBundleName);
    return true;
  } else {
    Console::Error(error);
    InvokeCompletionObjectEvent(true);
  }
  // Does not wait for the asset: the request may still be running, and its end is told by
  // `InvokeCompletionObjectEvent`.
  InvokeCompletionEvent();
  return false;
}

// After the end the handler is called before this returns, and the id that comes back belongs to
// no subscription.
ListenerId AssetBundleLoadAssetOperationFull::AddCompletedObject(ObjectHandler handler) {
  const auto call = [this, handler = std::move(handler)] { handler(*this, m_Finished); };
  if (!m_Done) return m_CompletedObject.Subscribe(call);
  call();
  return {};
}

bool AssetBundleLoadAssetOperationFull::SceneChanged() const {
  return Engine::current().scenes().active().name() != m_LoadBySceneName;
}

void AssetBundleLoadAssetOperationFull::StartRequest(AssetBundle& bundle) {
  // The operation leaves the queue now, so only a holder keeps a collection from closing the bundle under the request.
  const Ref<Object> holder = CreateAsset<ScriptableObject>();
  AssetBundleManager::AddAutoUnloadAsset(holder, m_AssetBundleName);
  const auto request = bundle.LoadAssetAsync(m_AssetName, m_Type);
  // The callback shares ownership of the operation, which the queue is about to give up.
  request->OnCompleted([this, keepAlive = shared_from_this(), holder, &result = request->result] {
    m_Asset = result;
    InvokeCompletionObjectEvent(true);
    // Destroyed after the handlers have run, so they can register holders of their own before the
    // bundle loses this one.
    DestroyImmediate(holder);
  });
}

void AssetBundleLoadAssetOperationFull::InvokeCompletionObjectEvent(bool finished) {
  // Set before the handlers run, so one that adds another handler has it called at once rather
  // than subscribed to an event already being spent.
  m_Done = true;
  m_Finished = finished;
  Event<>(std::move(m_CompletedObject)).Invoke();
}

AssetBundleLoadManifestOperationSync::AssetBundleLoadManifestOperationSync(std::string assetBundleName,
                                                                           std::string assetName,
                                                                           const Ref<AssetBundleManifest>& manifest)
    : AssetBundleLoadAssetOperationFull(std::move(assetBundleName), std::move(assetName), TypeOf<AssetBundleManifest>(),
                                        ""),
      m_Manifest(manifest) {}

bool AssetBundleLoadManifestOperationSync::Update() {
  // Until this step has run, `InitAutoManage` does not see the new manifest.
  AssetBundleManager::SetAssetBundleManifestObject(m_Manifest);
  return false;
}

}  // namespace orbis
