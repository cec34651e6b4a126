/*
 * Gives each level of nested masks its own stencil bit and applies the masks' rectangles to
 * pointer positions.
 */
#include "engine/canvas/drawing/mask.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void MaskBase::OnEnable() {
  UIBehaviour::OnEnable();
  Redraw();
}

void MaskBase::OnDisable() {
  UIBehaviour::OnDisable();
  Redraw();
}

void MaskBase::Redraw() { Canvas::MarkOrderDirty(transform()); }

void Mask::Describe(TypeBuilder<Mask>& type) {
  type.Stored("showMaskGraphic", &Mask::m_ShowMaskGraphic)
      .Property("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
}

StencilState Mask::Writing(int depth) {
  // At depth 2 its own bit is 4 and the outer bits are 3. The test passes where both outer bits
  // are set, and of the reference 7 only the 4 is written.
  const auto own = static_cast<uint8_t>(1 << depth);
  const auto outer = static_cast<uint8_t>(own - 1);
  return {static_cast<uint8_t>(own | outer), CompareFunction::Equal, StencilOp::Replace, outer, own};
}

StencilState Mask::Wiping(int depth) {
  return {0, CompareFunction::Always, StencilOp::Zero, 0, static_cast<uint8_t>(1 << depth)};
}

void Mask::SetShowMaskGraphic(bool shows) {
  if (Change(m_ShowMaskGraphic, shows)) Redraw();
}

bool IsInsideMasks(Transform& place, Vector2 screenPoint, const Camera* eventCamera) {
  for (Transform* at = &place; at; at = at->parent()) {
    const RectTransform* rect = RectTransform::Of(at);
    if (!rect) continue;
    if (FindBehaviour<MaskBase>(*rect) &&
        !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera)) {
      return false;
    }
    // A canvas with its own sorting is left out of the outer canvas's walk, so masks above it do
    // not apply here either.
    if (rect->ownCanvas() && rect->ownCanvas()->overrideSorting()) break;
  }
  return true;
}

}  // namespace orbis
