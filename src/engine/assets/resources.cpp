/*
 * Loads built-in assets by name and lets go of assets in any library, all through the `Libraries`
 * service.
 */
#include "engine/assets/resources.h"

#include "engine/assets/asset_source.h"
#include "engine/assets/libraries.h"
#include "engine/assets/text_asset.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

/// One pass a frame, since an asset lets go of those that it uses only when it is freed, at the frame's end.
void ReleaseUnusedNextFrame(const std::shared_ptr<AsyncOperation>& operation) {
  Engine::current().Post([operation] {
    bool released = false;
    // `|=` does not stop at the first success, so every library is asked in each pass.
    for (const auto& library : Service<Libraries>().All()) released |= library->ReleaseUnused();
    // If a material uses a texture, the first pass may release the material, the second the
    // texture, and a third that finds nothing completes the operation.
    if (released) return ReleaseUnusedNextFrame(operation);
    operation->Complete();
  });
}

}  // namespace

void Resources::Describe(TypeBuilder<Resources>& type) {
  type.Static("Load", [](std::string_view name, const TypeInfo* wanted) { return Load(name, *wanted); })
      .Defaults(&TypeOf<Object>())
      .Static("UnloadAsset", &UnloadAsset)
      .Static("UnloadUnusedAssets", &UnloadUnusedAssets);
}

Ref<Object> Resources::Load(std::string_view name, const TypeInfo& wanted) {
  return Service<Libraries>().resources().LoadAsset(name, wanted);
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
  // Goes to the files and not to the library, since this is the one member of `Libraries` that
  // other threads may use.
  const AssetSource& source = Service<Libraries>().resourceFiles();
  const std::string* file = source.FindFile(name);
  if (!file) return std::nullopt;
  return TextAsset::WithoutByteOrderMark(source.Read(*file));
}

void Resources::UnloadAsset(Ref<Object> asset) {
  if (!asset) return;
  // The asset may belong to any library, so each is told to release it.
  for (const auto& library : Service<Libraries>().All()) library->Release(*asset);
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
  auto operation = std::make_shared<AsyncOperation>();
  ReleaseUnusedNextFrame(operation);
  return operation;
}

}  // namespace orbis
