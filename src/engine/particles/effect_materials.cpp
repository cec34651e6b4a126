/*
 * Paints one soft dot and shares it as the main texture of both default materials.
 */
#include "engine/particles/effect_materials.h"

#include "engine/render/texture.h"

namespace orbis {
namespace {

constexpr int kDotSize = 64;

Picture SoftDot() {
  Picture dot = Picture::Filled(kDotSize, kDotSize, {});
  for (int y = 0; y < kDotSize; ++y) {
    for (int x = 0; x < kDotSize; ++x) {
      // Maps pixel 0 to -1 and pixel 63 to 1. Alpha is full within 0.2 of the centre and zero from
      // 1 on, which leaves the corners clear.
      const float fromCentre = glm::length(Vector2(x, y) / (kDotSize - 1.0f) * 2.0f - 1.0f);
      dot.at(x, y) = Color32::From(kWhite.WithAlpha(1 - glm::smoothstep(0.2f, 1.0f, fromCentre)));
    }
  }
  return dot;
}

}  // namespace

EffectMaterials::EffectMaterials()
    : blended(Material::Create(Shader::Find("Unlit/Transparent"))),
      additive(Material::Create(Shader::Find("Unlit/Additive"))) {
  const Ref<Texture> dot = Texture::Create(SoftDot());
  blended->SetMainTexture(dot);
  additive->SetMainTexture(dot);
}

}  // namespace orbis
