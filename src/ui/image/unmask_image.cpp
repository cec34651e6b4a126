/*
 * Turns a masked image's stencil test round: depth 2 gives the bits 3, and the comparison is
 * NotEqual, so only other stencil values pass.
 */
#include "ui/image/unmask_image.h"

#include "engine/scene/scene_object.h"

namespace orbis {

std::optional<StencilState> UnmaskImage::GetStencil(int depth) const {
  const Mask* own = object().GetComponent<Mask>();
  if (depth <= 0 || !maskable() || (own && own->isActiveAndEnabled())) return Image::GetStencil(depth);
  const auto masks = static_cast<uint8_t>((1 << std::min(depth, Mask::kDeepest)) - 1);
  return StencilState{masks, CompareFunction::NotEqual, StencilOp::Keep, masks, 0};
}

}  // namespace orbis
