#include "ui/kit/color_group.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void ColorGroup::Describe(TypeBuilder<ColorGroup>& type) {
  type.Field("m_TargetColor", &ColorGroup::m_TargetColor).Method("DoTransition", &ColorGroup::DoTransition);
}

void ColorGroup::Awake() {
  m_Renderer = object().GetComponent<Graphic>();
  if (m_Renderer) m_PreColor = m_Renderer->tint();
  for (ColorGroup* group : object().GetComponentsInChildren<ColorGroup>()) {
    if (group != this) m_ChildCached.emplace_back(group);
  }
}

void ColorGroup::DoTransition(bool inverse) {
  Apply(inverse);
  // Each group below is in the list once, so a group deep down is not tinted again by the groups between.
  for (const Ref<ColorGroup>& group : m_ChildCached) {
    if (group) group->Apply(inverse);
  }
}

void ColorGroup::Apply(bool inverse) {
  if (!m_Renderer) return;
  if (inverse) return m_Renderer->SetTint(m_PreColor);
  m_PreColor = m_Renderer->tint();
  m_Renderer->SetTint(m_TargetColor);
}

}  // namespace orbis
