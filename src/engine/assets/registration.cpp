/*
 * Makes the asset classes known to the type registry and ties file extensions to their importers.
 * Each base class among them is added ahead of the classes derived from it, an order to keep when
 * adding more.
 */
#include "engine/assets/registration.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_bundle_manifest.h"
#include "engine/assets/json_importer.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/text_asset.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterAssetTypes(TypeRegistry& types) {
  types.Add<RawAsset, Asset>("Engine.RawAsset").NotExported().Property("bytes", &RawAsset::bytes);
  types.Add<TextAsset, RawAsset>("Engine.TextAsset").Property("text", &TextAsset::text);
  types.Add<VideoClip, RawAsset>("Engine.VideoClip");
  types.Add<SceneAsset, Asset>("Engine.SceneAsset");
  types.Add<AssetBundleManifest, Asset>("Engine.AssetBundleManifest");

  types.Add<ContentRequest, AsyncOperation>("Engine.ContentRequest").Property("error", &ContentRequest::error);
  // The C++ member `result` goes by the name "asset" here.
  types.Add<AssetRequest, ContentRequest>("Engine.AssetRequest").ReadOnly("asset", &AssetRequest::result);
  types.Add<AssetLibrary>("Engine.AssetLibrary");
  types.Add<AssetBundle, AssetLibrary>("Engine.AssetBundle");
  types.Add<Resources>("Engine.Resources");
  types.Add<SceneManager>("Engine.SceneManager");

  // An extension that no importer claims is read as a `TextAsset`, so plain text needs no entry.
  // Both film formats share one importer, which keeps the bytes encoded.
  Importers::Add(".json", ImportJson);
  Importers::Add(".manifest", AssetBundleManifest::Import);
  Importers::Add(".mp4", ImportBytes<VideoClip>);
  Importers::Add(".webm", ImportBytes<VideoClip>);
}

}  // namespace orbis
