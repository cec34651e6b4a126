#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/assets/content_request.h"
#include "engine/assets/importer.h"

namespace orbis {

/// The assets of one bundle or built-in folder. Each is imported when it is first asked for and then kept, so that
/// everyone gets the same object. Names match in any case, with or without the file's extension.
class AssetLibrary : public std::enable_shared_from_this<AssetLibrary> {
 public:
  static void Describe(TypeBuilder<AssetLibrary>& type);

  explicit AssetLibrary(std::shared_ptr<const AssetSource> source) : m_Source(std::move(source)) {}
  virtual ~AssetLibrary() = default;

  /// False once it has been unloaded; it then has no assets.
  bool isOpen() const { return m_Source != nullptr; }
  bool Contains(std::string_view asset) const { return FindFile(asset) != nullptr; }
  std::vector<std::string> GetAllAssetNames() const;

  /// Null when there is no such asset or it has nothing of the wanted type. Throws for a file that cannot be imported.
  Ref<Object> LoadAsset(std::string_view asset, const TypeInfo& wanted = TypeOf<Object>(), std::string_view part = {});
  template <class T>
  Ref<T> LoadAsset(std::string_view asset) {
    return LoadAsset(asset, TypeOf<T>()).template As<T>();
  }
  /// Workers read and decode the file and all that it refers to. Never ends in the frame of the call.
  std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view asset, const TypeInfo& wanted = TypeOf<Object>());
  std::vector<Ref<Object>> LoadAllAssets();

  /// Stops keeping the asset, which then lives only while something uses it.
  void Release(const Object& asset);
  /// Does so for every asset that nothing else uses; false if there was none.
  bool ReleaseUnused();

 protected:
  /// Assets that are still in use live on unless `destroyAssets` is set.
  void Close(bool destroyAssets);

 private:
  class Prefetch;

  struct Kept {
    ImportedAsset imported;
    /// The handles on the asset and its parts that they and this record hold themselves.
    int ownUsers = 0;
  };

  const std::string* FindFile(std::string_view asset) const;
  bool IsImported(const std::string& file) const;
  ImportedAsset Import(const std::string& file);

  std::shared_ptr<const AssetSource> m_Source;
  std::map<std::string, Kept> m_Kept;
  /// Decoded by a worker and not yet made.
  std::map<std::string, AssetMaker> m_Decoded;
  std::set<std::string> m_Importing;
};

}  // namespace orbis
