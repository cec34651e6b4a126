#pragma once

#include "map/render/custom_renderer_setup.h"

namespace orbis {

/// Something that wants to be called once a camera has drawn.
class ICapture {
 public:
  virtual ~ICapture() = default;

  virtual bool Enable() = 0;
  virtual void Capture(RenderContext& context) = 0;
};

/// Calls its captures and then forgets them: add one for every frame in which it is wanted.
class CapturePass : public RenderPass {
 public:
  std::vector<std::shared_ptr<ICapture>> Captures;

  void AddCapture(std::shared_ptr<ICapture> capture) { Captures.push_back(std::move(capture)); }
  void RemoveCapture(const std::shared_ptr<ICapture>& capture);

  std::string_view name() const override { return "Capture"; }
  void Execute(ForwardRenderer*, RenderContext& context, const RenderingData&) override;
  void FrameCleanup(CommandBuffer&) override { Captures.clear(); }
};

class CaptureAfterRender : public FixedPassHook<CapturePass, HookPoint::AfterRender> {
 public:
  const std::shared_ptr<CapturePass>& capturePass() { return pass(); }
  void SetCapturePass(std::shared_ptr<CapturePass> pass) { m_Pass = std::move(pass); }
};

}  // namespace orbis
