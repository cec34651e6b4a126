#pragma once

#include "engine/render/pipeline/painter.h"
#include "engine/render/pipeline/rendering_data.h"

namespace orbis {

class CommandBuffer;

/// The name of a texture that passes draw into; shaders read it under the same name.
using RenderTargetHandle = ShaderId;
/// Stands for the camera's own target, colour or depth.
inline const RenderTargetHandle kCameraTarget;

/// What passes draw through.
class RenderContext {
 public:
  RenderContext(GraphicsDevice& device, const RenderingData& data) : m_Device(device), m_Data(data) {}

  GraphicsDevice& device() const { return m_Device; }
  PropertyBlock globals;
  KeywordSet globalKeywords;

  /// Gives a handle a texture of this make, with any contents. Textures are kept for as long as frames ask for them.
  Ref<RenderTexture> AllocateTarget(RenderTargetHandle handle, const RenderTextureDescriptor& descriptor);
  /// Throws for a handle that has never been allocated.
  Ref<RenderTexture> TextureOf(RenderTargetHandle handle) const;
  void SetRenderTarget(RenderTargetHandle color, RenderTargetHandle depth);
  /// Either may be null.
  void SetRenderTarget(Ref<RenderTexture> color, Ref<RenderTexture> depth, PixelRect viewport);
  void Clear(std::optional<Color> color, bool depth) { m_Device.Clear(color, depth); }
  void SetView(const Matrix4& view, const Matrix4& projection);

  void DrawRenderers(const DrawSettings& settings, const FilterSettings& filter);
  void Draw(const DrawItem& item, size_t pass = 0);
  /// Carries out the commands and empties the buffer.
  void ExecuteCommandBuffer(CommandBuffer& commands);

  // These leave the render target as it was.
  /// Without a material, a plain copy.
  void Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, PixelRect area,
            const Ref<Material>& material = {});
  /// Of the camera's own target, only its viewport.
  void Blit(RenderTargetHandle source, RenderTargetHandle destination);
  void Copy(RenderTargetHandle source, RenderTargetHandle destination, TextureFormat format);
  Picture ReadPixels(const RenderTexture& texture);

  /// Drops the textures that this frame has not used.
  void EndFrame();

 private:
  struct PooledTarget {
    RenderTargetHandle handle;
    Ref<RenderTexture> texture;
    bool used = false;
  };

  struct Target {
    Ref<RenderTexture> color;
    Ref<RenderTexture> depth;
    PixelRect viewport;
  };

  Ref<RenderTexture> DepthOf(RenderTargetHandle handle) const;
  PixelRect AreaOf(RenderTargetHandle handle) const;
  void Bind(const Target& target);

  GraphicsDevice& m_Device;
  const RenderingData& m_Data;
  Painter m_Painter{m_Device, globals, globalKeywords};
  /// A handle means the last of its entries.
  std::vector<PooledTarget> m_Pool;
  Target m_Target;
  Ref<Material> m_CopyMaterial;
  PropertyBlock m_BlitValues;
};

}  // namespace orbis
