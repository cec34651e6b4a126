/*
 * Splits a bundle fetch into a fixed sequence and the parts that depend on the source. The base
 * polls `DownloadIsDone` on each `Update`, then has `FinishDownload` fill in the record or the
 * error, and last raises the completion event. The file variant answers both from a shared
 * `BundleRequest`.
 */
#pragma once

#include "core/content/bundles/load_operation.h"
#include "core/content/bundles/load_timer.h"
#include "core/content/bundles/loaded_asset_bundle.h"

namespace orbis {

/// Fetches one bundle. It ends with either a record or an error.
class AssetBundleDownloadOperation : public CompletingOperation<AssetBundleDownloadOperation> {
 public:
  explicit AssetBundleDownloadOperation(std::string name) : m_AssetBundleName(std::move(name)) {}

  bool Update() override;
  bool IsDone() override { return m_Done; }
  virtual std::string GetSourceUrl() const = 0;

  const std::string& assetBundleName() const { return m_AssetBundleName; }
  // Null until the fetch is done, and still null after one that gave no bundle.
  const std::shared_ptr<LoadedAssetBundle>& loadedAssetBundle() const { return m_LoadedAssetBundle; }
  const std::string& error() const { return m_Error; }

 protected:
  virtual bool DownloadIsDone() const = 0;
  virtual void FinishDownload() = 0;

  std::shared_ptr<LoadedAssetBundle> m_LoadedAssetBundle;
  std::string m_Error;

 private:
  std::string m_AssetBundleName;
  bool m_Done = false;
};

class AssetBundleDownloadFromFileOperation : public AssetBundleDownloadOperation {
 public:
  AssetBundleDownloadFromFileOperation(std::string name, std::shared_ptr<BundleRequest> request)
      : AssetBundleDownloadOperation(std::move(name)), m_Request(std::move(request)) {}

  std::string GetSourceUrl() const override { return {}; }

 private:
  bool DownloadIsDone() const override { return m_Request->IsDone(); }
  void FinishDownload() override;

  std::shared_ptr<BundleRequest> m_Request;
  // Starts with the operation, so the logged cost runs until the `Update` that finds the request
  // done.
  LoadTimer m_Timer;
};

}  // namespace orbis
