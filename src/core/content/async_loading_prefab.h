#pragma once

#include "core/content/resource_controller.h"

namespace orbis {

/// Loads a further instance of a template under itself each time it is enabled.
class AsyncLoadingPrefab : public Component {
 public:
  std::string BundleName;
  std::string AssetName;

 private:
  void OnEnable() override { ResourceController::LoadAsync(BundleName + "/" + AssetName, transform()); }
};

}  // namespace orbis
