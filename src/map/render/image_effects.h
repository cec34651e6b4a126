#pragma once

#include "engine/render/image_effect.h"
#include "engine/render/material.h"

namespace orbis {

/// Adjusts a camera's picture through a material that knows "_Brightness", "_Saturation" and "_Contrast".
class ColorAdjustEffect : public ImageEffect {
 public:
  static void Describe(TypeBuilder<ColorAdjustEffect>& type);

  float brightness = 1;
  float contrast = 1;
  float saturation = 1;
  /// Without one the picture stays as it is.
  Ref<Material> material;

  void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;

 private:
  void Start() override;
};

/// Passes a camera's picture through a material, if it has one.
class PSCameraLayer : public ImageEffect {
 public:
  static void Describe(TypeBuilder<PSCameraLayer>& type);

  Ref<Shader> mShader;
  Ref<Material> mMaterial;

  void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) override;
};

}  // namespace orbis
