#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/ref.h"

namespace orbis {

class AssetSource;

/// A content file on its way to becoming an asset.
struct AssetFile {
  /// The file's name without folders and extension.
  std::string assetName() const;
  /// The file and where it lies, for messages.
  std::string label() const;

  const AssetSource& source;
  std::string path;
  std::string bytes;
};

/// What a file has become.
struct ImportedAsset {
  /// The first that is a `wanted`: the asset, a component of it, or one of its parts. Null if none is.
  Ref<Object> Find(const TypeInfo& wanted) const;
  /// The same among the parts of that name, in any case.
  Ref<Object> FindPart(std::string_view name, const TypeInfo& wanted) const;

  /// It is given the file's name unless it has one.
  Ref<Object> asset;
  /// Further assets of the file, which content reaches as "@bundle/file:name".
  std::vector<std::pair<std::string, Ref<Object>>> parts;
};

/// The half of an import that creates objects: it runs on the main thread, at most once.
using AssetMaker = std::function<ImportedAsset()>;

/// The outcome of the half of an import that may run on any thread.
struct DecodedAsset {
  AssetMaker make;
  /// The assets that `make` will ask for, so that they can be decoded off the main thread too.
  std::vector<std::string> references;
};

/// Does the slow work, on any thread and so without touching an object. Errors of both halves get the file's name.
using Importer = std::function<DecodedAsset(AssetFile file)>;

/// The other files of its source that a file is made of, as a model's buffers and pictures. Throws for one that is
/// missing.
using PartFinder = std::function<std::vector<std::string>(const AssetFile& file)>;

/// How files become assets. It is filled while types are registered and only read afterwards.
class Importers {
 public:
  using EngineAsset = std::function<Ref<Object>()>;

  /// `extension` is in lower case, with its dot. A file that no importer claims becomes a `TextAsset`. A file with
  /// `parts` names its asset even where a file that it is made of has the same name, as a .gltf and its .bin do.
  static void Add(std::string extension, Importer importer, PartFinder parts = {});
  static DecodedAsset Decode(const AssetSource& source, const std::string& file);
  static bool HasParts(std::string_view file);
  /// Empty for a file of a kind that is made of no others.
  static std::vector<std::string> PartsOf(const AssetSource& source, const std::string& file);

  /// Lets content refer to an asset that code makes as "@Engine/name". `get` is asked at every such reference.
  static void AddEngineAsset(std::string_view name, EngineAsset get);
  static const EngineAsset* FindEngineAsset(std::string_view name);
};

}  // namespace orbis
