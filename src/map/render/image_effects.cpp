/*
 * Copies a camera's picture from source to destination through an optional material.
 * `ColorAdjustEffect` first hands its three values to the material, while `PSCameraLayer` uses its
 * material as it is.
 */
#include "map/render/image_effects.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/device/graphics_device.h"
#include "engine/render/graphics.h"

namespace orbis {
namespace {

const ShaderId kBrightnessId = "_Brightness";
const ShaderId kSaturationId = "_Saturation";
const ShaderId kContrastId = "_Contrast";

}  // namespace

void ColorAdjustEffect::Start() {
  // On a device without image effects the component switches itself off at the start.
  if (!Graphics::Get().device().capabilities.imageEffects) SetEnabled(false);
}

void ColorAdjustEffect::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
  // The values are written for every picture, so a change to a field shows in the next one. Only
  // this step depends on the material; the copy below runs either way, since the destination has
  // to be filled.
  if (material) {
    material->SetFloat(kBrightnessId, brightness);
    material->SetFloat(kSaturationId, saturation);
    material->SetFloat(kContrastId, contrast);
  }
  Graphics::Get().Blit(source, destination, material);
}

void ColorAdjustEffect::Describe(TypeBuilder<ColorAdjustEffect>& type) {
  type.NotExported()
      .Stored("brightness", &ColorAdjustEffect::brightness)
      .Stored("contrast", &ColorAdjustEffect::contrast)
      .Stored("saturation", &ColorAdjustEffect::saturation)
      .Stored("material", &ColorAdjustEffect::material);
}

void PSCameraLayer::OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
  Graphics::Get().Blit(source, destination, mMaterial);
}

void PSCameraLayer::Describe(TypeBuilder<PSCameraLayer>& type) {
  type.NotExported().Stored("mShader", &PSCameraLayer::mShader).Stored("mMaterial", &PSCameraLayer::mMaterial);
}

}  // namespace orbis
