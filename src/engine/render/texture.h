#pragma once

#include "engine/base/geometry.h"
#include "engine/render/device/texture_data.h"
#include "engine/scene/asset.h"

namespace orbis {

/// A picture that shaders sample; (0, 0) is its lower left corner.
class Texture : public Asset {
 public:
  static void Describe(TypeBuilder<Texture>& type);
  static Ref<Texture> Create(Picture picture);

  int width() const { return m_Data.descriptor.width; }
  int height() const { return m_Data.descriptor.height; }
  PixelRect area() const { return {0, 0, width(), height()}; }
  FilterMode filterMode() const { return m_Data.filterMode; }
  void SetFilterMode(FilterMode mode);
  TextureWrapMode wrapMode() const { return m_Data.wrapMode; }
  void SetWrapMode(TextureWrapMode mode);

  const Picture& picture() const { return m_Data.picture; }
  void SetPicture(Picture picture, TextureDimension dimension = TextureDimension::Flat);
  /// For changing pixels, not the size; the next draw shows them.
  Picture& EditPixels() { return EditRows(0, height()); }
  /// The same for a few rows, which are all that is sent to the device again.
  Picture& EditRows(int first, int count);
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  std::string EncodeToPNG() const { return m_Data.picture.EncodePng(); }

  const TextureData& data() const { return m_Data; }

 protected:
  void CopyUnstored(const Asset& original) override { m_Data = static_cast<const Texture&>(original).m_Data; }

  TextureData m_Data;
};

/// A texture that is drawn into. Its pixels are on the device: `Graphics::ReadPixels` fetches them.
class RenderTexture : public Texture {
 public:
  static void Describe(TypeBuilder<RenderTexture>& type);
  static Ref<RenderTexture> Create(int width, int height) { return Create(RenderTextureDescriptor{width, height}); }
  static Ref<RenderTexture> Create(const RenderTextureDescriptor& descriptor);

  const RenderTextureDescriptor& descriptor() const { return m_Data.descriptor; }
  /// The contents are lost if anything differs.
  void Reshape(const RenderTextureDescriptor& descriptor);
  /// The depth and stencil that go with it, made when first asked for.
  const Ref<RenderTexture>& depthBuffer();

 private:
  Ref<RenderTexture> m_DepthBuffer;
  Vector2Int m_StoredSize{1, 1};
};

}  // namespace orbis
