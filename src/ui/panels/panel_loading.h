#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/ref.h"

namespace orbis {

class ImageAssetLoader;
class ResourceController;
class SceneObject;
class Transform;
class UIBase;

/// The loads of `ResourceController` that hand out interface components, described on it from here since content
/// loading knows nothing of the interface.
class PanelLoading {
 public:
  static void DescribeOn(TypeBuilder<ResourceController>& type);

  /// The panel component of an instance of the template `uiName` in the bundle "ui/" + `uiName`, not yet bound.
  static UIBase* LoadUIPanel(const std::string& uiName, Transform* parent = nullptr);
  /// The loader of an instance, which is moved under `rootObj` where it stands in the world; null when the instance
  /// has none, and it stays.
  static ImageAssetLoader* LoadImageAssetLoader(std::string_view name, SceneObject* rootObj);
};

}  // namespace orbis
