/*
 * Holds a texture's pixels and settings in one `TextureData` and records in its `copy` what has
 * changed. New settings, pictures and shapes mark the whole copy stale, while pixel edits add just
 * the rows they touch. A render texture uses the same data but sets only the descriptor, and owns
 * a matching depth buffer.
 */
#include "engine/render/texture.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

Ref<Texture> Texture::Create(Picture picture) {
  const Ref<Texture> texture = CreateAsset<Texture>();
  texture->SetPicture(std::move(picture));
  return texture;
}

void Texture::SetFilterMode(FilterMode mode) {
  m_Data.filterMode = mode;
  m_Data.copy.stale = true;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
  m_Data.wrapMode = mode;
  m_Data.copy.stale = true;
}

void Texture::SetPicture(Picture picture, TextureDimension dimension) {
  Picture::CheckSize(picture.width, picture.height);
  // Faces of 256 x 256 need a picture of 1536 x 256. Both checks come before the first assignment,
  // so a refused picture leaves the texture as it was.
  if (dimension == TextureDimension::Cube && picture.width != picture.height * 6) {
    throw Error("a cube's picture must be six squares side by side, not {} x {}", picture.width, picture.height);
  }
  m_Data.descriptor = {.width = picture.width, .height = picture.height, .dimension = dimension};
  m_Data.picture = std::move(picture);
  m_Data.copy.stale = true;
}

Picture& Texture::EditRows(int first, int count) {
  // The rows are noted here and not when pixels are written, so a caller that keeps the reference
  // must ask again for later edits or for other rows.
  m_Data.copy.changed.Add(first, count, m_Data.picture.height);
  return m_Data.picture;
}

Color Texture::GetPixel(int x, int y) const {
  if (!picture().Contains(x, y)) throw Error("the texture '{}' holds no pixel ({}, {})", name(), x, y);
  return picture().at(x, y).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
  // A pixel outside the picture is passed over, whereas `GetPixel` throws for one.
  if (picture().Contains(x, y)) EditRows(y, 1).at(x, y) = Color32::From(color);
}

void Texture::Describe(TypeBuilder<Texture>& type) {
  type.Constructor([](int width, int height) { return Create(Picture::Filled(width, height, Color32::From(kWhite))); })
      .Static("Decode", [](std::string_view bytes) { return Create(Picture::Decode(bytes)); })
      .Property("width", &Texture::width)
      .Property("height", &Texture::height)
      .Property("filterMode", &Texture::filterMode, &Texture::SetFilterMode)
      .Property("wrapMode", &Texture::wrapMode, &Texture::SetWrapMode)
      .Method("GetPixel", &Texture::GetPixel)
      .Method("SetPixel", &Texture::SetPixel)
      .Method("EncodeToPNG", &Texture::EncodeToPNG);
}

Ref<RenderTexture> RenderTexture::Create(const RenderTextureDescriptor& descriptor) {
  const Ref<RenderTexture> texture = CreateAsset<RenderTexture>();
  texture->Reshape(descriptor);
  return texture;
}

void RenderTexture::Reshape(const RenderTextureDescriptor& descriptor) {
  // An equal descriptor returns early, which keeps the contents and the depth buffer.
  if (descriptor == m_Data.descriptor) return;
  Picture::CheckSize(descriptor.width, descriptor.height);
  if (descriptor.dimension != TextureDimension::Flat) throw Error("only flat textures can be drawn into");
  m_Data.descriptor = descriptor;
  m_Data.copy.stale = true;
  // The old depth buffer has the former size and sample count, so it is dropped and `depthBuffer`
  // makes a fitting one on the next call.
  m_DepthBuffer = {};
}

const Ref<RenderTexture>& RenderTexture::depthBuffer() {
  if (!m_DepthBuffer) m_DepthBuffer = Create({width(), height(), TextureFormat::Depth, descriptor().samples});
  return m_DepthBuffer;
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
  type.Constructor([](int width, int height) {
        return Create({width, height});
      })
      .Stored("size", &RenderTexture::m_StoredSize)
      .BeforeWrite([](RenderTexture& self) {
        // The size lives in the descriptor, so it is copied to the stored field just before
        // writing, and `Reshape` puts it back after reading.
        self.m_StoredSize = {self.width(), self.height()};
      })
      .AfterRead([](RenderTexture& self) {
        self.Reshape({self.m_StoredSize.x, self.m_StoredSize.y});
      });
}

}  // namespace orbis
