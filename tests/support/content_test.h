#pragma once

#include "engine/assets/asset_bundle.h"
#include "support/engine_test.h"

namespace orbis {

/// An engine whose game has content: write files, then load them as a packed game would.
class ContentTest : public EngineTest {
 protected:
  /// `path` runs from the data folder: "Bundles/ui/shop/Shop.json", "Resources/BuildSettings.toml". The running engine
  /// sees built-in files at once, and bundled ones after the next packing.
  void WriteAsset(const std::string& path, std::string_view bytes);
  void Pack();

  /// Packs, and sets up `ResourceManager` and `AssetBundleManager` as a game's start does, which takes a frame. From
  /// then on `ResourceController` works.
  void StartBundleManager();

  /// A fresh engine of the given screen size on a copy of the sample, packed, and one of its built-in scenes loading:
  /// how the editors' tests begin. `serverUrl` is the sample server's, or empty.
  void OpenSampleScene(const std::string& scene, Vector2 screenSize, const std::string& serverUrl = "");

  /// Without the bundle manager: packs, and opens every bundle for the rest of the test.
  void OpenBundles();
  /// What the reference "@" + `address` would give in content: "ui/shop/Shop", "models/a/Knight:Run". It calls
  /// `OpenBundles` if no bundle is open.
  template <class T = Object>
  Ref<T> LoadAsset(std::string_view address) {
    return LoadAsset(address, TypeOf<T>()).template As<T>();
  }

 private:
  Ref<Object> LoadAsset(std::string_view address, const TypeInfo& type);

  std::vector<std::shared_ptr<AssetBundle>> m_Bundles;
};

}  // namespace orbis
