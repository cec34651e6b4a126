#pragma once

#include <string>

#include "core/content/update/zip_downloads.h"
#include "engine/assets/asset_bundle.h"
#include "engine/scene/singleton.h"

namespace orbis {

/// Decides whether a bundle is read as it was shipped or as an update installed it, and offers scripts the steps of an
/// update. It sits in the first scene.
class ResourceManager : public MonoSingleton<ResourceManager> {
 public:
  static void Describe(TypeBuilder<ResourceManager>& type);

  /// `Instance`, or an error that says what the scene lacks.
  static ResourceManager& Required();

  static std::string ManifestName();
  /// Downloaded zips and their check files.
  static Path ZipDir();
  static Path ZipDirUnCompressTempDir() { return ZipDir() / "temp"; }
  /// Installed bundles and their "version.txt".
  static Path UserBundlesDir();
  static Path StreamingAssetsBundlesDir();

  /// Whether installed bundles may be used, which they may not once a newer application has come. The first answer
  /// holds until `SetToUnchecked`. A version that cannot be read throws once, and counts as not valid from then on.
  bool CheckUserVersionValid();
  void SetToUnchecked() { m_Checked = false; }

  /// Throws for a name that leaves the bundle folders.
  Path GetAssetBundlePath(const std::string& name);
  /// Null, with the reason on the console, for a file that is missing or no bundle.
  std::shared_ptr<AssetBundle> LoadFromFile(const std::string& name);
  std::shared_ptr<BundleRequest> LoadFromFileAsync(const std::string& name);
  void UnloadAllAssetBundles();

  // The steps of an update (resource_manager_update.cpp). docs/updates.md gives the keys of their tables.
  void GetRemoteText(const LuaTableRef& luaTable);
  void GetRemoteFileSize(const LuaTableRef& luaTable);
  bool HasZip(std::string_view zipFile) const { return ZipDownloads::HasZip(zipFile); }
  int64_t GetConsecutiveZipSize(std::string_view zipFile) const { return ZipDownloads::GetConsecutiveZipSize(zipFile); }
  void StartDownloadZip(const LuaTableRef& luaTable);
  void ExtractZip(const LuaTableRef& luaTable);
  void RecompressAssetBundleFromTemp(const LuaTableRef& luaTable);
  /// Throws for a malformed line in the built-in text "filelist".
  void RecompressAssetBundleFromStreamingAssets(const LuaTableRef& luaTable);

 private:
  /// Finishes an installation that the last run was cut off in.
  void Awake() override;

  ZipDownloads m_Downloads;
  bool m_Checked = false;
  bool m_Valid = false;
};

}  // namespace orbis
