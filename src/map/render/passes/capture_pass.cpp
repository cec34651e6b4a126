#include "map/render/passes/capture_pass.h"

namespace orbis {

void CapturePass::RemoveCapture(const std::shared_ptr<ICapture>& capture) {
  const auto found = std::find(Captures.begin(), Captures.end(), capture);
  if (found != Captures.end()) Captures.erase(found);
}

void CapturePass::Execute(ForwardRenderer*, RenderContext& context, const RenderingData&) {
  // A copy, as a capture may add or remove others.
  for (const std::shared_ptr<ICapture>& capture : std::vector(Captures)) {
    try {
      if (capture && capture->Enable()) capture->Capture(context);
    } catch (const std::exception&) {
      // Its failure is its own affair, and must not cost the others their picture.
    }
  }
}

}  // namespace orbis
