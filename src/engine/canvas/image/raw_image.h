#pragma once

#include "engine/canvas/graphic.h"

namespace orbis {

/// Shows a texture, or a part of it, without a sprite.
class RawImage : public Graphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  Ref<Texture> mainTexture() const override { return m_Texture; }
  const Ref<Texture>& texture() const { return m_Texture; }
  void SetTexture(Ref<Texture> texture);
  Rect uvRect() const { return m_UvRect; }
  void SetUvRect(Rect rect) { ChangeLook(m_UvRect, rect); }
  /// Gives the rectangle one unit for each pixel shown.
  void SetNativeSize();

 protected:
  void OnPopulateMesh(MeshBuilder& mesh) override;

 private:
  Ref<Texture> m_Texture;
  Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace orbis
