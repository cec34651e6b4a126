// Bundles arrive from the update server. The input is the name of a file, a line feed and its bytes; under the empty
// name it is a whole archive, whose checksums would otherwise keep the fuzzer from every importer.

#include <cstdint>

#include "app/registration.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/asset_source.h"
#include "engine/assets/json_importer.h"
#include "engine/assets/zip.h"
#include "engine/base/error.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

std::shared_ptr<const AssetSource> SourceOf(const std::string& file, const std::string& bytes) {
  if (file.empty()) return AssetSource::FromZip("fuzzed", std::make_shared<ZipReader>("fuzzed", bytes));
  return std::make_shared<AssetSource>("fuzzed", std::vector{file}, [bytes](const std::string&) { return bytes; });
}

void Load(std::string_view input) {
  const size_t split = input.find('\n');
  if (split == std::string_view::npos) return;
  const Engine engine;
  Console::SetEnabled(false);
  try {
    const auto source = SourceOf(std::string(input.substr(0, split)), std::string(input.substr(split + 1)));
    for (const Ref<Object>& asset : std::make_shared<AssetLibrary>(source)->LoadAllAssets()) {
      if (const auto scene = asset.As<SceneAsset>()) scene->Load(LoadSceneMode::Single);
      if (const auto prefab = asset.As<SceneObject>()) Instantiate(*prefab);
    }
  } catch (const Error&) {
    // Refusing the input is a sound answer.
  }
}

}  // namespace
}  // namespace orbis

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orbis::RegisterAllTypes();
  orbis::Load({reinterpret_cast<const char*>(data), size});
  return 0;
}
