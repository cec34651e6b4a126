#pragma once

#include <GLES3/gl3.h>

#include "engine/render/device/texture_data.h"

namespace orbis {

/// A texture on the device. One with several samples is drawn into a buffer beside it, and resolved for reading.
class GlesTexture : public DeviceObject {
 public:
  ~GlesTexture() override;

  GLenum kind() const { return m_Descriptor.dimension == TextureDimension::Cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D; }
  GLuint name() const { return m_Texture; }
  bool multisampled() const { return m_Descriptor.samples > 1; }
  /// The buffer bit that copies it.
  GLbitfield bufferBit() const { return isDepth() ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT; }
  PixelRect area() const { return {0, 0, m_Descriptor.width, m_Descriptor.height}; }

  /// Leaves it bound to the active texture unit.
  void Upload(const TextureData& data);
  void UploadChanges(const TextureData& data, const DeviceCopy& changes);
  /// Attaches the buffer of samples or the texture itself to the frame buffer bound to `binding`.
  void Attach(GLenum binding, bool samples) const;

 private:
  bool isDepth() const { return m_Descriptor.format == TextureFormat::Depth; }
  void UploadPixels(const TextureData& data) const;

  RenderTextureDescriptor m_Descriptor;
  GLuint m_Texture = 0;
  GLuint m_Samples = 0;
};

}  // namespace orbis
