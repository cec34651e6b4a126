/*
 * Opens zip files as named bundles, unloads them and rewrites them without compression. Both ways
 * of loading read the zip through `ReadIndex`, one directly and one through `RunOffThread`, and
 * then meet in `Open`, which looks up and fills the registry in `Libraries`. A name therefore
 * stands for one open bundle, whichever way it was loaded.
 */
#include "engine/assets/asset_bundle.h"

#include <variant>

#include "engine/assets/asset_source.h"
#include "engine/assets/libraries.h"
#include "engine/assets/off_thread.h"
#include "engine/assets/zip.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

std::shared_ptr<const AssetSource> ReadIndex(const Path& path, const std::string& name) {
  return AssetSource::FromZip(name, std::make_shared<ZipReader>(path));
}

// The empty value stands for a result, as the callback below takes one and ignores it.
std::monostate Recompress(const Path& input, const Path& output) {
  WriteStoredCopy(input, output);
  return {};
}

}  // namespace

void AssetBundle::Describe(TypeBuilder<AssetBundle>& type) { type.Property("name", &AssetBundle::name); }

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const Path& path, const std::string& name) {
  return Open(ReadIndex(path, name));
}

std::shared_ptr<BundleRequest> AssetBundle::LoadFromFileAsync(const Path& path, const std::string& name) {
  const auto request = std::make_shared<BundleRequest>();
  RunOffThread([path, name] { return ReadIndex(path, name); },
               [request = request](auto source, const std::string& error) {
                 // The result has to be set before `Finish`, which completes the request. Without
                 // a source it stays null and only the error is passed on.
                 if (source) request->result = Open(std::move(*source));
                 request->Finish(error);
               });
  return request;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
  // `Bundles` returns its own list of owning pointers, so unloading cannot disturb the loop.
  for (const auto& bundle : Service<Libraries>().Bundles()) bundle->Unload(unloadAllLoadedObjects);
}

std::shared_ptr<ContentRequest> AssetBundle::RecompressAssetBundleAsync(const Path& input, const Path& output) {
  const auto request = std::make_shared<ContentRequest>();
  RunOffThread([input, output] { return Recompress(input, output); },
               [request = request](auto, const std::string& error) { request->Finish(error); });
  return request;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::shared_ptr<const AssetSource> source) {
  Libraries& libraries = Service<Libraries>();
  // Only the label is compared, not the path: a second file under an open name yields the first
  // bundle, and the new source is dropped.
  if (auto open = libraries.FindBundle(source->label())) return open;
  const auto bundle = std::make_shared<AssetBundle>(source);
  // The name must be set before `Add`, which files the bundle under it.
  bundle->m_Name = source->label();
  libraries.Add(bundle);
  return bundle;
}

}  // namespace orbis
