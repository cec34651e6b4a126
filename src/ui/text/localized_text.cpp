/*
 * Writes the localized text for an id into a text component, once at the start and again whenever
 * the id is set through SetLocalized. Both ways go through SetLocalText, which finds the component
 * if none was assigned.
 */
#include "ui/text/localized_text.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "ui/text/localization_tool.h"

namespace orbis {

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
  type.Field("MTextComponent", &LocalizedText::MTextComponent)
      .Field("LocalizedId", &LocalizedText::m_LocalizedId)
      .Field("OnlyRunOnce", &LocalizedText::OnlyRunOnce)
      .Property("Localized", &LocalizedText::Localized, &LocalizedText::SetLocalized)
      .Property("IsOnlyOnce", &LocalizedText::OnlyRunOnce)
      .Method("SetLocalText", &LocalizedText::SetLocalText);
}

void LocalizedText::SetLocalized(std::string id) {
  m_LocalizedId = std::move(id);
  SetLocalText();
}

void LocalizedText::SetLocalText() {
  // The search happens here and not in Start, because a script may set the id before Start has
  // run.
  if (!MTextComponent) MTextComponent = object().GetComponent<Text>();
  if (!MTextComponent) return Console::Warning("can not find a Text Componebt");
  if (!m_LocalizedId.empty()) MTextComponent->SetText(LocalizationTool::GetLocalizedText(m_LocalizedId));
}

void LocalizedText::Start() {
  SetLocalText();
  // This comes after the fill.
  if (OnlyRunOnce) Destroy(this);
}

}  // namespace orbis
