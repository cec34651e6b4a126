#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_library.h"

namespace orbis {

class AssetBundle;

/// The service that knows every library of the running engine: the built-in ones and the open bundles.
class Libraries {
 public:
  Libraries();

  /// The one member that any thread may use.
  const AssetSource& resourceFiles() const { return *m_ResourceFiles; }
  AssetLibrary& resources() const { return *m_Resources; }
  AssetLibrary& scenes() const { return *m_Scenes; }

  /// By the owner of an asset address; null for a bundle that is not open.
  std::shared_ptr<AssetLibrary> Find(const std::string& owner) const;
  std::vector<std::shared_ptr<AssetLibrary>> All() const;
  /// What a reference in content means; null if there is no such asset. Throws if its bundle is not open.
  Ref<Object> Resolve(std::string_view reference, const TypeInfo& wanted) const;

  std::shared_ptr<AssetBundle> FindBundle(std::string_view name) const;
  std::vector<std::shared_ptr<AssetBundle>> Bundles() const;
  void Add(const std::shared_ptr<AssetBundle>& bundle);

 private:
  std::shared_ptr<const AssetSource> m_ResourceFiles;
  std::shared_ptr<AssetLibrary> m_Resources;
  std::shared_ptr<AssetLibrary> m_Scenes;
  std::map<std::string, std::weak_ptr<AssetBundle>> m_Bundles;
};

}  // namespace orbis
