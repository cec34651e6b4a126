/*
 * Registers what the renderer can load: importers by file extension, and engine assets under fixed
 * paths. The engine assets are given as functions, so nothing is built or looked up at
 * registration.
 */
#include "engine/render/import/importers.h"

#include <fmt/format.h>

#include "engine/render/builtin_assets.h"
#include "engine/render/import/image_importer.h"
#include "engine/render/import/model_importer.h"

namespace orbis {
namespace {

DecodedAsset ImportShader(AssetFile file) {
  return {[source = ShaderSource::Parse(file.bytes), name = file.assetName()] {
    return ImportedAsset{Shader::Create(name, source)};
  }};
}

}  // namespace

void RegisterRenderImporters(TypeRegistry& types) {
  RegisterImageSettings(types);
  for (const char* extension : {".png", ".jpg", ".jpeg"}) Importers::Add(extension, ImportImage);
  // Models also pass FilesOfModel, since they can refer to buffers and images in other files.
  for (const char* extension : {".gltf", ".glb"}) Importers::Add(extension, ImportModel, FilesOfModel);
  Importers::Add(".glsl", ImportShader);

  for (size_t index = 0; index < std::size(kPrimitiveNames); ++index) {
    // The index is cast to PrimitiveType, so kPrimitiveNames must keep the order of that enum.
    Importers::AddEngineAsset(fmt::format("Meshes/{}", kPrimitiveNames[index]),
                              [index] { return BuiltinAssets::Get().MeshOf(static_cast<PrimitiveType>(index)); });
  }
  for (const std::string_view name :
       {"Lit", "Unlit", "Unlit/Transparent", "Unlit/Additive", "UI/Default", "UI/Emoji", "Skybox"}) {
    // Each name gives two paths, such as "Shaders/Unlit/Additive" and "Materials/Unlit/Additive".
    Importers::AddEngineAsset(fmt::format("Shaders/{}", name), [name] { return Shader::Find(name); });
    Importers::AddEngineAsset(fmt::format("Materials/{}", name),
                              [name] { return BuiltinAssets::Get().MaterialOf(name); });
  }
}

}  // namespace orbis
