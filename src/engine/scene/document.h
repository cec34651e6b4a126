#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/reflect/json.h"
#include "engine/scene/asset.h"
#include "engine/scene/scene.h"

// Templates, scenes and data assets as JSON; docs/engine.md has the format. An error names the file, the object and the
// field, and leaves nothing behind.
namespace orbis {

/// Where a document comes from.
struct DocumentSource {
  std::string fileName;
  /// The asset at a path (what follows the "@"); it throws or answers null when there is none. For a component,
  /// answering its template will do. It must refuse an asset that is itself still being read.
  std::function<Ref<Object>(std::string_view path, const TypeInfo& wanted)> findAsset;
};

enum class DocumentKind { Template, Scene, DataAsset };

DocumentKind KindOf(const Json& document);

/// A template lives, like an asset, while something refers to it or to a part of it.
Ref<SceneObject> ReadTemplate(const Json& document, const DocumentSource& source);
Ref<Asset> ReadDataAsset(const Json& document, const DocumentSource& source);
/// Reads all of it first; only then does it open the scene, which may unload the others, and wake the objects.
Scene& ReadScene(const Json& document, const DocumentSource& source, std::string name, LoadSceneMode mode);

/// The path under which an object that the document does not hold is found again. An asset without one is written in
/// place, and a reference to any other object is dropped.
using AssetPathOf = std::function<std::string(const Object& object)>;

Json WriteTemplate(const SceneObject& root, const AssetPathOf& pathOf = {});
Json WriteDataAsset(const Asset& asset, const AssetPathOf& pathOf = {});

}  // namespace orbis
