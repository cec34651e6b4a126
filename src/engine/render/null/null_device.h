#pragma once

#include "engine/render/device/graphics_device.h"

namespace orbis {

/// A device without pixels, which instead remembers what the current frame asked of it.
class NullDevice : public GraphicsDevice {
 public:
  struct RecordedDraw {
    /// The last mark before it.
    std::string mark;
    std::string mesh;
    std::string material;
    ShaderId tag;
    RenderState state;
    size_t instances = 0;
    /// That of the first instance.
    Matrix4 matrix;
  };

  std::span<const std::string> marks() const { return {m_Marks.data(), m_MarkCount}; }
  std::span<const RecordedDraw> draws() const { return {m_Draws.data(), m_DrawCount}; }

  void BeginFrame(const TextureData&, const TextureData&) override { m_MarkCount = m_DrawCount = 0; }
  void Mark(std::string_view name) override;
  void SetTarget(const RenderTarget&) override {}
  void Clear(std::optional<Color>, bool) override {}
  void Draw(const DrawCall& call) override;
  void Copy(const TextureData&, PixelRect, const TextureData&, PixelRect) override {}
  /// All black.
  Picture ReadPixels(const TextureData& texture) override;

 private:
  // Entries are written over and never removed, so that a steady frame allocates nothing.
  std::vector<std::string> m_Marks;
  std::vector<RecordedDraw> m_Draws;
  size_t m_MarkCount = 0;
  size_t m_DrawCount = 0;
};

}  // namespace orbis
