/*
 * Turns JSON documents into scenes, data assets or templates. `ImportJson` parses the text and
 * lists the references while decoding; the maker then builds the object, sharing the parsed
 * document.
 */
#include "engine/assets/json_importer.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_address.h"
#include "engine/assets/libraries.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

DocumentSource SourceFor(const std::string& fileName) {
  // The references are resolved when the document is read, so their libraries must be open by
  // then.
  return {fileName,
          [](std::string_view path, const TypeInfo& wanted) { return Service<Libraries>().Resolve(path, wanted); }};
}

Ref<Object> Make(const std::shared_ptr<const Json>& document, const std::string& fileName) {
  switch (KindOf(*document)) {
    case DocumentKind::Scene:
      // A scene only keeps its document here and resolves nothing until `Load`. The other kinds
      // are built at once.
      return CreateAsset<SceneAsset>(document, fileName);
    case DocumentKind::DataAsset:
      return ReadDataAsset(*document, SourceFor(fileName));
    default:
      return ReadTemplate(*document, SourceFor(fileName));
  }
}

}  // namespace

Scene& SceneAsset::Load(LoadSceneMode mode) const {
  // The document is left unchanged, so one asset can be loaded repeatedly.
  return ReadScene(*m_Document, SourceFor(m_FileName), name(), mode);
}

DecodedAsset ImportJson(AssetFile file) {
  const auto document = std::make_shared<const Json>(ParseJson(file.bytes));
  return {[document, fileName = file.label()] { return ImportedAsset{Make(document, fileName)}; },
          AssetReferencesIn(*document)};
}

}  // namespace orbis
