#pragma once

#include <string>

#include "core/content/bundles/load_operation.h"

namespace orbis {

/// Loads a scene from a bundle. If that fails, it reports why and ends all the same.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName, bool isAdditive);

  bool Update() override;
  bool IsDone() override { return m_FinishLoad; }
  bool succeeded() const { return m_Succeeded; }

 private:
  /// An empty object in the active scene, which keeps the bundle open.
  void CreateMarker() const;

  std::string m_AssetBundleName;
  std::string m_LevelName;
  bool m_IsAdditive;
  bool m_FinishLoad = false;
  bool m_Succeeded = false;
};

}  // namespace orbis
