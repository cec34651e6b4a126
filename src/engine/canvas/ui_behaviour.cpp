/*
 * Enters an interface component in its rectangle's list while it is enabled, and marks the layout
 * for a rebuild whenever it joins, leaves or changes.
 */
#include "engine/canvas/ui_behaviour.h"

#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void UIBehaviour::Describe(TypeBuilder<UIBehaviour>& type) {
  type.Requires<RectTransform>().Property("rectTransform", &UIBehaviour::rectTransform);
}

RectTransform& UIBehaviour::rectTransform() const {
  if (RectTransform* rect = RectTransform::Of(&transform())) return *rect;
  throw Error("\"{}\" has no RectTransform", name());
}

void UIBehaviour::OnEnable() {
  // Components are made in their order on the object, so their identity numbers keep it.
  std::vector<UIBehaviour*>& all = rectTransform().m_Behaviours;
  // Inserts before the first higher id: 5 goes between 3 and 8, even if it is enabled last.
  // FindBehaviour relies on this order for its first match.
  all.insert(std::find_if(all.begin(), all.end(), [&](const UIBehaviour* other) { return other->id() > id(); }), this);
  SetLayoutDirty();
}

void UIBehaviour::OnDisable() {
  std::erase(rectTransform().m_Behaviours, this);
  // Marks directly, because SetLayoutDirty does nothing unless the component is active and
  // enabled.
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void UIBehaviour::SetLayoutDirty() {
  if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace orbis
