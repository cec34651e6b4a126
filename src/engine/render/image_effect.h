#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace orbis {

/// A component beside a camera that reworks its picture. The enabled ones run in their order on the object, and make up
/// the camera's post-processing.
class ImageEffect : public Component {
 public:
  /// Runs before the sky and the transparent objects are drawn, instead of last.
  bool opaqueOnly = false;

  /// Must fill `destination`, as `Graphics::Blit` does.
  virtual void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) = 0;
};

}  // namespace orbis
