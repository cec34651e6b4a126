/*
 * Turns a finished request into a record or an error before any completion handler runs.
 */
#include "core/content/bundles/download_operation.h"

namespace orbis {

bool AssetBundleDownloadOperation::Update() {
  if (m_Done) return false;
  if (!DownloadIsDone()) return true;
  FinishDownload();
  // Set before the event, so a handler added while it runs is called at once rather than
  // subscribed.
  m_Done = true;
  InvokeCompletionEvent();
  return false;
}

void AssetBundleDownloadFromFileOperation::FinishDownload() {
  m_Error = m_Request->error();
  if (m_Request->result) m_LoadedAssetBundle = std::make_shared<LoadedAssetBundle>(m_Request->result);
  Console::Info(fmt::format("AssetBundleDownloadFromFileOperation {} cost : {}", assetBundleName(), m_Timer.Cost()));
}

}  // namespace orbis
