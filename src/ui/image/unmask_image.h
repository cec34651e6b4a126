#pragma once

#include "engine/canvas/drawing/mask.h"
#include "engine/canvas/image/image.h"

namespace orbis {

/// An image that is drawn only where the masks above it did not draw: a hole's frame, a spotlight's dark.
class UnmaskImage : public Image {
 public:
  std::optional<StencilState> GetStencil(int depth) const override;
};

/// The mask that an `UnmaskImage` is cut out of; it masks as any mask does.
class InvMask : public Mask {};

}  // namespace orbis
