#pragma once

#include "engine/render/pipeline/render_pass.h"

namespace orbis {

/// The textures that a camera draws its objects into, and their make.
struct FrameTargets {
  RenderTextureDescriptor descriptor;
  RenderTargetHandle color;
  RenderTargetHandle depth;
};

/// A pass that is told, each frame, what to draw into.
class TargetedPass : public RenderPass {
 public:
  void Setup(const FrameTargets& targets, PerObjectData perObjectData = kNoPerObjectData) {
    m_Targets = targets;
    m_PerObjectData = perObjectData;
  }
  const FrameTargets& targets() const { return m_Targets; }

 protected:
  FrameTargets m_Targets;
  PerObjectData m_PerObjectData = kNoPerObjectData;
};

/// Gives shaders the camera's matrices.
class SetupForwardRenderingPass : public RenderPass {
 public:
  std::string_view name() const override { return "SetupForwardRendering"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
};

/// Draws the depth of the opaque objects into a texture of its own.
class DepthOnlyPass : public TargetedPass {
 public:
  std::string_view name() const override { return "DepthOnly"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
};

/// Makes the intermediate textures; they start from what the camera's target holds if the camera does not clear it.
class CreateRenderTexturesPass : public TargetedPass {
 public:
  std::string_view name() const override { return "CreateRenderTextures"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
};

/// Begins or ends drawing for both eyes.
class StereoPass : public RenderPass {
 public:
  explicit StereoPass(bool begins) : m_Begins(begins) {}

  std::string_view name() const override { return m_Begins ? "BeginStereo" : "EndStereo"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData&) override {
    context.device().SetStereo(m_Begins);
  }

 private:
  bool m_Begins;
};

/// Gives shaders the lights, the ambient light and the fog.
class SetupConstantsPass : public RenderPass {
 public:
  /// The indices must last until the pass has run.
  void Setup(int maxVisibleAdditionalLights, std::span<const int> lightIndices);

  std::string_view name() const override { return "SetupConstants"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;

 private:
  std::span<const int> m_LightIndices;
};

/// Clears as the camera asks, and draws the opaque objects.
class OpaqueForwardPass : public TargetedPass {
 public:
  std::string_view name() const override { return "OpaqueForward"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
};

class SkyboxPass : public TargetedPass {
 public:
  std::string_view name() const override { return "Skybox"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
};

/// Copies the colour or the depth drawn so far into a texture that shaders can read.
class CopyPass : public RenderPass {
 public:
  explicit CopyPass(TextureFormat format) : m_Format(format) {}
  void Setup(RenderTargetHandle source, RenderTargetHandle destination);

  std::string_view name() const override { return m_Format == TextureFormat::Depth ? "CopyDepth" : "CopyColor"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;

 private:
  TextureFormat m_Format;
  RenderTargetHandle m_Source;
  RenderTargetHandle m_Destination;
};

class TransparentForwardPass : public TargetedPass {
 public:
  std::string_view name() const override { return "TransparentForward"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;
};

/// Runs the camera's opaque-only image effects in place, or all its others on the way to the camera's target.
class PostProcessPass : public TargetedPass {
 public:
  explicit PostProcessPass(bool opaqueOnly) : m_OpaqueOnly(opaqueOnly) {}

  std::string_view name() const override { return m_OpaqueOnly ? "OpaquePostProcess" : "TransparentPostProcess"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData& data) override;

 private:
  bool m_OpaqueOnly;
};

class FinalBlitPass : public TargetedPass {
 public:
  std::string_view name() const override { return "FinalBlit"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData&) override {
    context.Blit(m_Targets.color, kCameraTarget);
  }
};

}  // namespace orbis
