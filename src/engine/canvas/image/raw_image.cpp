/*
 * Draws one quad in the graphic's colour, showing the part of the texture that the UV rectangle
 * picks out, and can size its own rectangle to the pixels shown.
 */
#include "engine/canvas/image/raw_image.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Stored("texture", &RawImage::m_Texture)
      .Stored("uvRect", &RawImage::m_UvRect)
      .Property("texture", &RawImage::texture, &RawImage::SetTexture)
      .Property("uvRect", &RawImage::uvRect, &RawImage::SetUvRect)
      .Method("SetNativeSize", &RawImage::SetNativeSize);
}

void RawImage::SetTexture(Ref<Texture> texture) {
  if (Change(m_Texture, std::move(texture))) SetMaterialDirty();
}

void RawImage::SetNativeSize() {
  if (!m_Texture) return;
  // With both anchors on one point, the size delta is the size itself. A 256x128 texture with a UV
  // size of 0.5 by 1 gives 128 by 128; `abs` keeps a mirrored, negative UV size from making the
  // rectangle negative.
  rectTransform().SetAnchorMax(rectTransform().anchorMin());
  rectTransform().SetSizeDelta(Vector2(m_Texture->width(), m_Texture->height()) * glm::abs(m_UvRect.size()));
}

void RawImage::OnPopulateMesh(MeshBuilder& mesh) {
  const Rect rect = GetPixelAdjustedRect();
  mesh.AddQuad(rect.min(), rect.max(), Color32::From(color()), m_UvRect.min(), m_UvRect.max());
}

}  // namespace orbis
