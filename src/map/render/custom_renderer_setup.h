#pragma once

#include "engine/render/pipeline/forward_sequence.h"

namespace orbis {

/// A component beside a `CustomRendererSetup` that puts a pass in at one hook point.
class PassHook : public Component {
 public:
  virtual HookPoint hookPoint() const = 0;
  /// Asked once a frame, whether the component is enabled or not.
  virtual RenderPassPtr GetPassToEnqueue(const PassRequest& request) = 0;
};

/// A hook that makes its pass at the first request and keeps it.
template <class Pass, HookPoint kPoint>
class FixedPassHook : public PassHook {
 public:
  HookPoint hookPoint() const override { return kPoint; }
  RenderPassPtr GetPassToEnqueue(const PassRequest&) override { return pass(); }

  const std::shared_ptr<Pass>& pass() {
    if (!m_Pass) m_Pass = std::make_shared<Pass>();
    return m_Pass;
  }

 protected:
  std::shared_ptr<Pass> m_Pass;
};

/// Draws its camera with the standard passes, and between them those of the `PassHook`s on the same object.
class CustomRendererSetup : public RendererSetup {
 public:
  void Setup(ForwardRenderer& renderer, const RenderingData& data) override;
  /// Makes the standard passes and their render-target handles, once.
  void Init();
  static bool CanCopyDepth(const CameraData& camera);

 private:
  std::optional<ForwardSequence> m_Sequence;
  /// Those of the current frame.
  std::vector<PassHook*> m_Hooks;
};

}  // namespace orbis
