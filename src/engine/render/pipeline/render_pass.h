#pragma once

#include "engine/base/error.h"
#include "engine/render/pipeline/command_buffer.h"

namespace orbis {

class ForwardRenderer;

/// One step of a camera's frame.
class RenderPass {
 public:
  virtual ~RenderPass() = default;

  /// Marks the pass in a recorded frame.
  virtual std::string_view name() const = 0;
  virtual void Execute(ForwardRenderer* renderer, RenderContext& context, const RenderingData& data) = 0;
  /// Runs once all the camera's passes have.
  virtual void FrameCleanup(CommandBuffer& /*commands*/) {}

 protected:
  static void RequireRenderer(const ForwardRenderer* renderer) {
    if (!renderer) throw Error("the argument 'renderer' is missing");
  }
};

/// Shared, so that a pass lasts out its frame even if its owner is destroyed meanwhile.
using RenderPassPtr = std::shared_ptr<RenderPass>;

}  // namespace orbis
