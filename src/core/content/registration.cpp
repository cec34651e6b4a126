/*
 * Adds the content types to the type registry under fixed names, together with the two fields of
 * `AsyncLoadingPrefab` that say which asset of which bundle it is for.
 */
#include "core/content/registration.h"

#include "core/content/asset_bundle_manager.h"
#include "core/content/async_loading_prefab.h"
#include "core/content/resource_controller.h"
#include "core/content/resource_manager.h"
#include "core/content/update/util_zip.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterContentTypes(TypeRegistry& types) {
  types.Add<AssetBundleManager, Component>("AssetBundleManager").NotExported();
  types.Add<ResourceManager, Component>("Game.GameUpdate.ResourceManager");
  types.Add<Util_DownloadZip, Component>("Util_DownloadZip").NotExported();
  // Has no base to name: it is no component but a class of static functions.
  types.Add<ResourceController>("Game.ResourceController");
  types.Add<AsyncLoadingPrefab, Component>("AsyncLoadingPrefab")
      .Field("BundleName", &AsyncLoadingPrefab::BundleName)
      .Field("AssetName", &AsyncLoadingPrefab::AssetName);
}

}  // namespace orbis
