/*
 * Creates textures and render targets and keeps them in step with their data. Upload settles the
 * texture's name, storage, filters and wrapping, and adds a multisampled renderbuffer when the
 * descriptor asks for one. UploadChanges sends only the changed rows where it can and otherwise
 * falls back on Upload. The stored descriptor decides the target and format throughout, so Upload
 * replaces it before anything is bound.
 */
#include "engine/render/gles/gles_texture.h"

#include <algorithm>

namespace orbis {
namespace {

// Indexed by the wrap mode's value, so the order must follow that enumeration.
constexpr GLint kWrapModes[] = {GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT};
constexpr int kCubeFaces = 6;

/// A cube's faces, unlike every other picture, are given to the device from the top row down.
void UploadCube(const Picture& strip) {
  const int side = strip.height;
  Picture face = Picture::Filled(side, side, {});
  for (int index = 0; index < kCubeFaces; ++index) {
    for (int y = 0; y < side; ++y) {
      // The faces lie side by side in the strip. With a side of 4, pixel (1, 0) of face 2 comes
      // from (9, 3).
      for (int x = 0; x < side; ++x) face.at(x, y) = strip.at(index * side + x, side - 1 - y);
    }
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + index, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 face.pixels.data());
  }
}

}  // namespace

GlesTexture::~GlesTexture() {
  if (device.expired()) return;
  glDeleteTextures(1, &m_Texture);
  glDeleteRenderbuffers(1, &m_Samples);
}

void GlesTexture::Upload(const TextureData& data) {
  // Compared before the descriptor is replaced. A target that stays the same keeps what was drawn
  // into it, and only its filters and wrapping are set again.
  const bool sameTarget = m_Texture && data.descriptor == m_Descriptor && data.picture.pixels.empty();
  // A texture name is tied to its first target, so going from flat to cube needs a new one.
  // Deleting name 0 does nothing.
  if (!m_Texture || data.descriptor.dimension != m_Descriptor.dimension) {
    glDeleteTextures(1, &m_Texture);
    glGenTextures(1, &m_Texture);
  }
  m_Descriptor = data.descriptor;
  glBindTexture(kind(), m_Texture);
  if (!sameTarget) UploadPixels(data);

  // Without pixels no smaller levels are made, and a filter that expects them would leave the
  // texture incomplete. A trilinear render target therefore falls back to linear.
  const bool levels = data.filterMode == FilterMode::Trilinear && !data.picture.pixels.empty();
  // OpenGL ES 3.0 does not filter depth linearly when it is read as plain values.
  const GLint filter = isDepth() || data.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  if (levels) glGenerateMipmap(kind());
  glTexParameteri(kind(), GL_TEXTURE_MIN_FILTER, levels ? GL_LINEAR_MIPMAP_LINEAR : filter);
  glTexParameteri(kind(), GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(kind(), GL_TEXTURE_WRAP_S, kWrapModes[static_cast<int>(data.wrapMode)]);
  glTexParameteri(kind(), GL_TEXTURE_WRAP_T, kWrapModes[static_cast<int>(data.wrapMode)]);

  if (!multisampled() || sameTarget) return;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  if (!m_Samples) glGenRenderbuffers(1, &m_Samples);
  glBindRenderbuffer(GL_RENDERBUFFER, m_Samples);
  // Asking for 8 samples where the device allows 4 gives 4. The format equals the texture's, which
  // resolving requires.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(m_Descriptor.samples, most),
                                   isDepth() ? GL_DEPTH24_STENCIL8 : GL_RGBA8, m_Descriptor.width, m_Descriptor.height);
}

void GlesTexture::UploadChanges(const TextureData& data, const DeviceCopy& changes) {
  // Cube faces have to be flipped again and trilinear levels made anew, so both take the full
  // path.
  if (kind() == GL_TEXTURE_CUBE_MAP || data.filterMode == FilterMode::Trilinear) return Upload(data);
  const ChangedRange& rows = changes.changed;
  glBindTexture(kind(), m_Texture);
  // With a width of 256, rows 10 to 14 start at pixel 2560 and replace four full rows.
  glTexSubImage2D(kind(), 0, 0, rows.begin, m_Descriptor.width, rows.size(), GL_RGBA, GL_UNSIGNED_BYTE,
                  &data.picture.pixels[rows.begin * m_Descriptor.width]);
}

void GlesTexture::UploadPixels(const TextureData& data) const {
  const int width = m_Descriptor.width;
  const int height = m_Descriptor.height;
  if (kind() == GL_TEXTURE_CUBE_MAP) {
    UploadCube(data.picture);
  } else if (isDepth()) {
    glTexImage2D(kind(), 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
  } else {
    // A null pointer reserves storage with undefined contents, so a target has to be cleared or
    // drawn before it is read.
    const void* pixels = data.picture.pixels.empty() ? nullptr : data.picture.pixels.data();
    glTexImage2D(kind(), 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
}

// `samples` calls for a texture uploaded with more than one sample, since otherwise there is no
// renderbuffer to attach. Depth and stencil share one slot because they share one format.
void GlesTexture::Attach(GLenum binding, bool samples) const {
  const GLenum slot = isDepth() ? GL_DEPTH_STENCIL_ATTACHMENT : GL_COLOR_ATTACHMENT0;
  if (samples) {
    glFramebufferRenderbuffer(binding, slot, GL_RENDERBUFFER, m_Samples);
  } else {
    glFramebufferTexture2D(binding, slot, GL_TEXTURE_2D, m_Texture, 0);
  }
}

}  // namespace orbis
