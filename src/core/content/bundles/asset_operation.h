#pragma once

#include <string>

#include "core/content/bundles/load_operation.h"

namespace orbis {

class AssetBundle;
class AssetBundleManifest;

class AssetBundleLoadAssetOperation : public CompletingOperation<AssetBundleLoadAssetOperation> {
 public:
  /// Null unless the load has brought a `T`.
  template <class T = Object>
  Ref<T> GetAsset() const {
    return asset().As<T>();
  }

 private:
  virtual Ref<Object> asset() const = 0;
};

/// The outcome of a synchronous load.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
 public:
  explicit AssetBundleLoadAssetOperationSimulation(Ref<Object> object) : m_SimulatedObject(std::move(object)) {}

  bool Update() override;
  bool IsDone() override { return true; }

 private:
  Ref<Object> asset() const override { return m_SimulatedObject; }

  Ref<Object> m_SimulatedObject;
};

/// An asynchronous load for the sake of one scene: under any other active scene it has no asset.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
 public:
  /// `finished` is false when the scene changed before the bundle was open, and true otherwise, even without an asset.
  using ObjectHandler = std::function<void(AssetBundleLoadAssetOperationFull& operation, bool finished)>;

  AssetBundleLoadAssetOperationFull(std::string assetBundleName, std::string assetName, const TypeInfo& type,
                                    std::string loadBySceneName);

  bool Update() override;
  bool IsDone() override { return m_Done; }

  /// Calls at once if the load has ended.
  ListenerId AddCompletedObject(ObjectHandler handler);
  void RemoveCompletedObject(ListenerId id) { m_CompletedObject.Unsubscribe(id); }

 private:
  Ref<Object> asset() const override { return SceneChanged() ? nullptr : m_Asset; }
  bool SceneChanged() const;
  void StartRequest(AssetBundle& bundle);
  void InvokeCompletionObjectEvent(bool finished);

  std::string m_AssetBundleName;
  std::string m_AssetName;
  const TypeInfo& m_Type;
  std::string m_LoadBySceneName;
  Ref<Object> m_Asset;
  Event<> m_CompletedObject;
  bool m_Done = false;
  bool m_Finished = false;
};

/// Hands the manifest to the manager at its next step, though it reads as done from the start.
class AssetBundleLoadManifestOperationSync : public AssetBundleLoadAssetOperationFull {
 public:
  AssetBundleLoadManifestOperationSync(std::string assetBundleName, std::string assetName,
                                       const Ref<AssetBundleManifest>& manifest);

  bool Update() override;
  bool IsDone() override { return true; }

 private:
  Ref<AssetBundleManifest> m_Manifest;
};

}  // namespace orbis
