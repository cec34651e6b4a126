#include "core/content/resource_manager.h"
#include "core/content/update/installation.h"
#include "core/content/update/remote_requests.h"
#include "core/content/update/staged_files.h"
#include "core/content/update/zip_extraction.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"

namespace orbis {

void ResourceManager::Awake() {
  MonoSingleton::Awake();
  StagedFiles::Recover(UserBundlesDir());
}

void ResourceManager::GetRemoteText(const LuaTableRef& luaTable) { RequestRemoteText(RequestTable(luaTable)); }

void ResourceManager::GetRemoteFileSize(const LuaTableRef& luaTable) { RequestRemoteFileSize(RequestTable(luaTable)); }

void ResourceManager::StartDownloadZip(const LuaTableRef& luaTable) {
  m_Downloads.Start(*this, RequestTable(luaTable));
}

void ResourceManager::ExtractZip(const LuaTableRef& luaTable) {
  StartCoroutine(CoExtractZip(ZipDir(), ZipDirUnCompressTempDir(), RequestTable(luaTable)));
}

void ResourceManager::RecompressAssetBundleFromTemp(const LuaTableRef& luaTable) {
  const RequestTable table(luaTable);
  const bool started = Guarded([&] {
    const Path marker = PathInside(ZipDir(), table.Text("versionCode") + ".dat");
    const Installation installation = Installation::OfExtracted(ZipDirUnCompressTempDir(), marker);
    StartCoroutine(OnRecompressAssetBundleToUserFolder(installation, UserBundlesDir(), table));
  });
  if (!started) table.Finish(false);
}

void ResourceManager::RecompressAssetBundleFromStreamingAssets(const LuaTableRef& luaTable) {
  const Installation installation =
      Installation::OfShipped(StreamingAssetsBundlesDir(), Resources::ReadText("filelist").value_or(""));
  StartCoroutine(OnRecompressAssetBundleToUserFolder(installation, UserBundlesDir(), RequestTable(luaTable)));
}

}  // namespace orbis
