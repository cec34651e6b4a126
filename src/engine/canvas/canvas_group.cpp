/*
 * Combines the settings of nested groups by walking up the hierarchy whenever they are asked for,
 * and stores no combined result. A setter that alters its value, like enabling or disabling, marks
 * the canvas tree dirty so that the graphics below take up the new result.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Stored("alpha", &CanvasGroup::m_Alpha)
      .Stored("ignoreParentGroups", &CanvasGroup::m_IgnoreParentGroups)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
      .Property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

// Alphas of 0.5 and 0.4 on the way up come to 0.2, and one false flag makes the combined flag
// false. A null place gives the defaults.
CanvasGroup::Combined CanvasGroup::At(Transform* place) {
  Combined all;
  for (; place; place = place->parent()) {
    const RectTransform* rect = RectTransform::Of(place);
    const CanvasGroup* group = rect ? FindBehaviour<CanvasGroup>(*rect) : nullptr;
    if (!group) continue;
    all.alpha *= group->m_Alpha;
    all.interactable &= group->interactable;
    all.blocksRaycasts &= group->blocksRaycasts;
    // Tested last, so the group's own settings still count and just those above it are cut off.
    if (group->m_IgnoreParentGroups) break;
  }
  return all;
}

void CanvasGroup::SetAlpha(float alpha) {
  // Clamped before the comparison, so 1.5 on a group already at 1 redraws nothing.
  if (Change(m_Alpha, Clamp01(alpha))) Redraw();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignores) {
  if (Change(m_IgnoreParentGroups, ignores)) Redraw();
}

void CanvasGroup::OnEnable() {
  UIBehaviour::OnEnable();
  Redraw();
}

void CanvasGroup::OnDisable() {
  UIBehaviour::OnDisable();
  Redraw();
}

void CanvasGroup::Redraw() { Canvas::MarkTreeDirty(transform()); }

}  // namespace orbis
