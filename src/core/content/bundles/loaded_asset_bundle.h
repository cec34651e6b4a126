#pragma once

#include <memory>

#include "engine/assets/asset_bundle.h"

namespace orbis {

/// The registry's record of one open bundle.
class LoadedAssetBundle {
 public:
  explicit LoadedAssetBundle(std::shared_ptr<AssetBundle> bundle) : MAssetBundle(std::move(bundle)) {}

  /// Unloads the bundle, once.
  void OnUnload(bool unloadAllLoadedObjects) {
    if (std::exchange(m_Unloaded, true)) return;
    MAssetBundle->Unload(unloadAllLoadedObjects);
    Unload.Invoke();
  }

  /// Never null.
  const std::shared_ptr<AssetBundle> MAssetBundle;
  Event<> Unload;

 private:
  bool m_Unloaded = false;
};

}  // namespace orbis
