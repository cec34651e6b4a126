/*
 * Writes assets into a throwaway game folder, packs them and opens them in the running engine,
 * with or without the bundle manager. Each way of opening packs first, because the written files
 * lie in the data folder while bundles are opened from the streaming folder. `m_Bundles` holds the
 * bundles that were opened directly until the next opening or the end of the fixture.
 */
#include "support/content_test.h"

#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_manager.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/build_settings.h"
#include "engine/assets/libraries.h"
#include "engine/assets/packer.h"
#include "engine/assets/scene_manager.h"
#include "support/sample_copy.h"

namespace orbis {

void ContentTest::WriteAsset(const std::string& path, std::string_view bytes) {
  folder.Write("Assets/" + path, bytes);
  // A path such as "Bundles/ui/shop/Shop.json" ends here, with no service renewed.
  if (!path.starts_with("Resources/") && !path.starts_with("Scenes/")) return;

  // An engine lists its built-in files only once.
  Services& services = engine().services();
  if (const Libraries* former = services.Find<Libraries>()) {
    Libraries& libraries = services.Provide<Libraries>(std::make_shared<Libraries>());
    for (const auto& bundle : former->Bundles()) libraries.Add(bundle);
  }
  if (services.Find<BuildSettings>()) services.Provide<BuildSettings>(std::make_shared<BuildSettings>());
}

void ContentTest::Pack() { PackGame(folder.path()); }

void ContentTest::StartBundleManager() {
  Pack();
  // Made only if none is there, so a second call adds no second one.
  if (!ResourceManager::Instance()) {
    DontDestroyOnLoad(SceneObject::Create("ResourceManager").AddComponent<ResourceManager>().object());
  }
  AssetBundleManager::InitializeFromFile();
  Step();
  AssetBundleManager::InitAutoManage();
}

void ContentTest::OpenBundles() {
  Pack();
  // Lets go of the former bundles before the same files are opened again.
  m_Bundles.clear();
  const Path root = folder / "Streaming/Bundles";
  for (const std::string& name : ListContentFiles(root))
    m_Bundles.push_back(AssetBundle::LoadFromFile(root / name, name));
}

Ref<Object> ContentTest::LoadAsset(std::string_view address, const TypeInfo& type) {
  // Once a bundle is open, nothing is packed here, so a file written later needs another
  // `OpenBundles`.
  if (Service<Libraries>().Bundles().empty()) OpenBundles();
  return Service<Libraries>().Resolve(address, type);
}

void ContentTest::OpenSampleScene(const std::string& scene, Vector2 screenSize, const std::string& serverUrl) {
  CopySampleGame(folder.path(), serverUrl);
  // The restart follows the copying so that the new engine begins on the sample's files, and
  // precedes the screen size because that belongs to the engine being replaced.
  RestartEngine();
  engine().screen().size = screenSize;
  Pack();
  SceneManager::LoadScene(scene);
}

}  // namespace orbis
