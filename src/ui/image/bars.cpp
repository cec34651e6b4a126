/*
 * Drives two displays from plain numbers: a slider with a text for a value out of a maximum, and a
 * material with two line positions for a greyed graphic. In both, the setters store a value and
 * refresh the display only if it differs from the old one. The first refresh comes from Start for
 * the bar and from OnEnable for the graphic, so stored values show without a setter being called.
 */
#include "ui/image/bars.h"

#include <fmt/format.h>

#include "engine/reflect/type_builder.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void UIObjectBar::Describe(TypeBuilder<UIObjectBar>& type) {
  type.Stored("m_CurrentValue", &UIObjectBar::m_CurrentValue)
      .Stored("m_MaxValue", &UIObjectBar::m_MaxValue)
      .Field("sliderComponent", &UIObjectBar::sliderComponent)
      .Field("textComponent", &UIObjectBar::textComponent)
      .Property("value_current", &UIObjectBar::value_current, &UIObjectBar::SetValueCurrent)
      .Property("value_max", &UIObjectBar::value_max, &UIObjectBar::SetValueMax)
      .Method("Set", &UIObjectBar::Set);
}

void UIObjectBar::SetValueCurrent(int value) {
  // The exchange returns the old value, so setting the same number again costs no redraw.
  if (std::exchange(m_CurrentValue, value) != value) Redraw();
}

void UIObjectBar::SetValueMax(int value) {
  if (std::exchange(m_MaxValue, value) != value) Redraw();
}

// Changes both numbers with a single redraw, so no mix of old and new is ever shown.
void UIObjectBar::Set(int current, int max) {
  m_CurrentValue = current;
  m_MaxValue = max;
  Redraw();
}

void UIObjectBar::Redraw() {
  if (!sliderComponent) throw Error("{}: the bar has no slider", name());
  // The casts keep the fraction that integer division would drop: 30 of 120 gives 0.25. A maximum
  // of zero or less gives 0 instead of a division by zero.
  sliderComponent->SetValue(m_MaxValue > 0 ? static_cast<float>(m_CurrentValue) / static_cast<float>(m_MaxValue) : 0);
  if (textComponent) textComponent->SetText(fmt::format("{}/{}", m_CurrentValue, m_MaxValue));
}

void UIDiagonalGray::Describe(TypeBuilder<UIDiagonalGray>& type) {
  type.Field("shaderName", &UIDiagonalGray::shaderName)
      .Stored("m_TopPercent", &UIDiagonalGray::m_TopPercent)
      .Stored("m_BottomPercent", &UIDiagonalGray::m_BottomPercent)
      .Property("topPercent", &UIDiagonalGray::topPercent, &UIDiagonalGray::SetTopPercent)
      .Property("bottomPercent", &UIDiagonalGray::bottomPercent, &UIDiagonalGray::SetBottomPercent);
}

void UIDiagonalGray::SetTopPercent(float percent) {
  if (std::exchange(m_TopPercent, percent) != percent) Push();
}

void UIDiagonalGray::SetBottomPercent(float percent) {
  if (std::exchange(m_BottomPercent, percent) != percent) Push();
}

// The material is created for this component, so its percentages do not affect other graphics. The
// graphic receives it just once, at creation.
Material* UIDiagonalGray::material() {
  if (!m_Material) {
    m_Material = Material::Create(Shader::Find("UI/Diagonal-Gray"));
    if (auto* graphic = object().GetComponent<Graphic>()) graphic->SetMaterial(m_Material);
  }
  return m_Material.get();
}

void UIDiagonalGray::Push() {
  Material& shown = *material();
  shown.SetFloat(ShaderId("_TopLinePercent"), m_TopPercent);
  shown.SetFloat(ShaderId("_BottomLinePercent"), m_BottomPercent);
  // Tells the graphic that its material has changed after both values are in.
  if (auto* graphic = object().GetComponent<Graphic>()) graphic->SetMaterialDirty();
}

}  // namespace orbis
