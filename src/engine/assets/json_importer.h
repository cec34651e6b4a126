#pragma once

#include <memory>

#include "engine/assets/importer.h"
#include "engine/scene/document.h"

namespace orbis {

/// A scene's file, parsed and not yet loaded.
class SceneAsset : public Asset {
 public:
  SceneAsset(std::shared_ptr<const Json> document, std::string fileName)
      : m_Document(std::move(document)), m_FileName(std::move(fileName)) {}

  /// Builds a scene of this asset's name.
  Scene& Load(LoadSceneMode mode) const;

 private:
  std::shared_ptr<const Json> m_Document;
  std::string m_FileName;
};

/// Makes a template, a data asset or a `SceneAsset`, as the document has it.
DecodedAsset ImportJson(AssetFile file);

}  // namespace orbis
