/*
 * Gives passes named render targets and carries their drawing to the painter and the device.
 * Handles resolve through m_Pool, except the camera's own target, which comes from the rendering
 * data. SetRenderTarget records the current target in m_Target, and blits, copies and read-backs
 * bind it again when they are done. EndFrame closes the cycle by letting go of pooled textures
 * that went unused.
 */
#include "engine/render/pipeline/render_context.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/error.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/pipeline/command_buffer.h"

namespace orbis {
namespace {

const ShaderId kViewId = "_View";
const ShaderId kViewProjectionId = "_ViewProjection";
const ShaderId kCameraPositionId = "_CameraPosition";
const ShaderId kTargetSizeId = "_TargetSize";

}  // namespace

Ref<RenderTexture> RenderContext::AllocateTarget(RenderTargetHandle handle, const RenderTextureDescriptor& descriptor) {
  const auto found = std::find_if(m_Pool.begin(), m_Pool.end(), [&](const PooledTarget& target) {
    return target.handle == handle && target.texture->descriptor() == descriptor;
  });
  if (found == m_Pool.end()) {
    m_Pool.push_back({handle, RenderTexture::Create(descriptor)});
  } else {
    // Lookups take the last entry of a handle, so a reused texture has to move to the end. With
    // entries A1, B, A2, a request that fits A1 leaves B, A2, A1, and A now means A1.
    std::rotate(found, found + 1, m_Pool.end());
  }
  m_Pool.back().used = true;
  globals.SetTexture(handle, m_Pool.back().texture);
  return m_Pool.back().texture;
}

Ref<RenderTexture> RenderContext::TextureOf(RenderTargetHandle handle) const {
  if (handle == kCameraTarget) return m_Data.camera.target;
  for (auto target = m_Pool.rbegin(); target != m_Pool.rend(); ++target) {
    if (target->handle == handle) return target->texture;
  }
  throw Error("there is no render target '{}'", handle.name());
}

// The camera's target keeps its depth in a separate buffer, while a named handle's texture is
// itself the depth texture.
Ref<RenderTexture> RenderContext::DepthOf(RenderTargetHandle handle) const {
  return handle == kCameraTarget ? m_Data.camera.target->depthBuffer() : TextureOf(handle);
}

PixelRect RenderContext::AreaOf(RenderTargetHandle handle) const {
  return handle == kCameraTarget ? m_Data.camera.viewport : TextureOf(handle)->area();
}

void RenderContext::SetRenderTarget(RenderTargetHandle color, RenderTargetHandle depth) {
  SetRenderTarget(TextureOf(color), DepthOf(depth), AreaOf(color));
}

void RenderContext::SetRenderTarget(Ref<RenderTexture> color, Ref<RenderTexture> depth, PixelRect viewport) {
  m_Target = {std::move(color), std::move(depth), viewport};
  Bind(m_Target);
}

// Leaves m_Target alone, which lets Blit borrow the device for another target and then return.
void RenderContext::Bind(const Target& target) {
  const PixelRect& area = target.viewport;
  globals.SetVector(kTargetSizeId, {area.width, area.height, 0, 0});
  m_Device.SetTarget(
      {target.color ? &target.color->data() : nullptr, target.depth ? &target.depth->data() : nullptr, area});
}

void RenderContext::SetView(const Matrix4& view, const Matrix4& projection) {
  globals.SetMatrix(kViewId, view);
  globals.SetMatrix(kViewProjectionId, projection * view);
  // The last column of the inverted view is the camera's place in the world: a view that only
  // shifts by (0, 0, -5) gives (0, 0, 5).
  globals.SetVector(kCameraPositionId, glm::inverse(view)[3]);
}

void RenderContext::DrawRenderers(const DrawSettings& settings, const FilterSettings& filter) {
  m_Painter.DrawAll(m_Data.cullResults, settings, filter);
}

void RenderContext::Draw(const DrawItem& item, size_t pass) {
  if (item.CanDraw()) m_Painter.DrawOne(item, pass);
}

void RenderContext::ExecuteCommandBuffer(CommandBuffer& commands) { commands.Flush(*this); }

void RenderContext::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination, PixelRect area,
                         const Ref<Material>& material) {
  if (source.get() == destination.get()) throw Error("a texture cannot be drawn into itself");
  if (!m_CopyMaterial) m_CopyMaterial = Material::Create(Shader::Find("Hidden/Copy"));
  // Set in the draw's own properties, so that the camera's matrices in globals survive the blit.
  m_BlitValues.SetMatrix(kViewProjectionId, {});
  Bind({destination, {}, area});
  Draw({.mesh = BuiltinAssets::Get().MeshOf(PrimitiveType::Quad),
        .material = material ? material : m_CopyMaterial,
        .matrix = glm::scale(Matrix4(), Vector3(2)),
        .properties = &m_BlitValues,
        .mainTexture = source});
  Bind(m_Target);
}

void RenderContext::Blit(RenderTargetHandle source, RenderTargetHandle destination) {
  if (source != kCameraTarget) return Blit(TextureOf(source), TextureOf(destination), AreaOf(destination));
  // Only a copy can take a part of a texture, and only a draw can fill one that has several samples.
  static const RenderTargetHandle kStaging = "_CameraTargetCopy";
  // A viewport of 800 by 600 at (100, 50) gets a staging texture of 800 by 600, which the copy
  // fills from that part alone. As the draw then reads the staging texture, the destination may
  // even be the camera's target.
  AllocateTarget(kStaging, {m_Data.camera.viewport.width, m_Data.camera.viewport.height});
  Copy(kCameraTarget, kStaging, TextureFormat::Color);
  Blit(kStaging, destination);
}

void RenderContext::Copy(RenderTargetHandle source, RenderTargetHandle destination, TextureFormat format) {
  const Ref<RenderTexture> from = format == TextureFormat::Depth ? DepthOf(source) : TextureOf(source);
  m_Device.Copy(from->data(), AreaOf(source), TextureOf(destination)->data(), AreaOf(destination));
  Bind(m_Target);
}

Picture RenderContext::ReadPixels(const RenderTexture& texture) {
  Picture picture = m_Device.ReadPixels(texture.data());
  Bind(m_Target);
  return picture;
}

void RenderContext::EndFrame() {
  m_Target = {};
  // Has to come before the flags are reset, or the whole pool would go. A texture used in one
  // frame but not in the next is dropped at the end of that next frame.
  std::erase_if(m_Pool, [](const PooledTarget& target) { return !target.used; });
  for (PooledTarget& target : m_Pool) target.used = false;
}

}  // namespace orbis
