/*
 * Shows a sprite by choosing one of the mesh builders. Setters store a value and mark what depends
 * on it; when the base class rebuilds, it calls OnPopulateMesh, which gathers the sprite and
 * rectangle into an ImageGeometry and hands that to the builder for the image type. Layout
 * measuring and the native size use the same pixelsPerUnit as the meshes, so the sizes agree.
 */
#include "engine/canvas/image/image.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void Image::Describe(TypeBuilder<Image>& type) {
  type.Stored("sprite", &Image::m_Sprite)
      .Stored("imageType", &Image::m_ImageType)
      .Stored("preserveAspect", &Image::m_PreserveAspect)
      .Stored("fillCenter", &Image::m_FillCenter)
      .Stored("fillMethod", &Image::m_FillMethod)
      .Stored("fillAmount", &Image::m_FillAmount)
      .Stored("fillClockwise", &Image::m_FillClockwise)
      .Stored("fillOrigin", &Image::m_FillOrigin)
      .Property("sprite", &Image::sprite, &Image::SetSprite)
      .Property("imageType", &Image::imageType, &Image::SetImageType)
      .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
      .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
      .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
      .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
      .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
      .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
      .Property("pixelsPerUnit", &Image::pixelsPerUnit)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetSprite(Ref<Sprite> sprite) {
  // Read before the change, since mainTexture looks at the current sprite. Sprites that share a
  // texture then swap without marking the material dirty.
  const Ref<Texture> before = mainTexture();
  if (!Change(m_Sprite, std::move(sprite))) return;
  SetLayoutDirty();
  SetVerticesDirty();
  if (mainTexture() != before) SetMaterialDirty();
}

void Image::SetImageType(ImageType type) {
  // The type decides the measured size as well as the mesh, so the layout is marked too.
  if (Change(m_ImageType, type)) SetAllDirty();
}

float Image::pixelsPerUnit() const {
  Canvas* above = canvas();
  // A sprite of 200 pixels per unit on a canvas of 100 gives 2, so 200 of its pixels span 100
  // units. Zero or less becomes 1, because callers divide by the result.
  const float pixels = (m_Sprite ? m_Sprite->pixelsPerUnit() : 100) / (above ? above->referencePixelsPerUnit() : 100);
  return pixels > 0 ? pixels : 1;
}

void Image::SetNativeSize() {
  if (!m_Sprite) return;
  // The anchors are brought together first: only then is the size delta the whole size, and not an
  // addition to the span between them.
  rectTransform().SetAnchorMax(rectTransform().anchorMin());
  rectTransform().SetSizeDelta(m_Sprite->rect().size() / pixelsPerUnit());
}

LayoutSize Image::MeasureLayout(Axis axis) {
  if (!m_Sprite) return {0, 0};
  const bool stretches = m_ImageType == ImageType::Sliced || m_ImageType == ImageType::Tiled;
  const Vector4 border = m_Sprite->border();
  // Stretching types ask only for room for their borders: 10 pixels left and 10 right make 20
  // wide, however large the sprite. The others ask for the full sprite.
  const Vector2 pixels = stretches ? LowerLeft(border) + UpperRight(border) : m_Sprite->rect().size();
  return {0, pixels[axis] / pixelsPerUnit()};
}

ImageGeometry Image::Geometry() const {
  const RectTransform& rect = rectTransform();
  ImageGeometry image{GetPixelAdjustedRect(), rect.rect().size(), rect.pivot(), Color32::From(color())};
  // Without a sprite the remaining members keep their defaults, so its size and borders are zero
  // and the builders can tell.
  if (!m_Sprite) return image;
  image.spriteSize = m_Sprite->rect().size();
  image.border = m_Sprite->border();
  image.padding = m_Sprite->padding();
  image.outerUv = m_Sprite->outerUV();
  image.innerUv = m_Sprite->innerUV();
  image.pixelsPerUnit = pixelsPerUnit();
  // A packed sprite shares its texture, and repeating that would show its neighbours.
  image.repeats =
      m_Sprite->texture() && !m_Sprite->packed() && m_Sprite->texture()->wrapMode() == TextureWrapMode::Repeat;
  return image;
}

void Image::OnPopulateMesh(MeshBuilder& mesh) {
  // Only the simple type falls back to the base class without a sprite; the other builders are
  // called with a geometry that has none.
  switch (m_ImageType) {
    case ImageType::Simple:
      // Without a sprite, a material may still want coordinates across the rectangle.
      return m_Sprite ? BuildSimpleMesh(Geometry(), m_PreserveAspect, mesh) : Graphic::OnPopulateMesh(mesh);
    case ImageType::Sliced:
      return BuildSlicedMesh(Geometry(), m_FillCenter, mesh);
    case ImageType::Tiled:
      return BuildTiledMesh(Geometry(), m_FillCenter, name(), mesh);
    case ImageType::Filled:
      return BuildFilledMesh(Geometry(), {m_FillMethod, m_FillAmount, m_FillClockwise, m_FillOrigin}, m_PreserveAspect,
                             mesh);
  }
}

}  // namespace orbis
