/*
 * Fits texts to limited room in two ways: by raising a layout element's height to the number of
 * lines needed, or by cutting the text and adding dots. The first relies on sizes read once on
 * waking, the second keeps no state.
 */
#include "ui/text/text_fitting.h"

#include "engine/canvas/text/characters.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void UITextFitController::Describe(TypeBuilder<UITextFitController>& type) {
  type.Field("offsetPixels", &UITextFitController::offsetPixels)
      .Method("RefreshText", &UITextFitController::RefreshText);
}

void UITextFitController::Awake() {
  m_LayoutElement = object().GetComponent<LayoutElement>();
  m_Text = object().GetComponent<Text>();
  if (!m_LayoutElement || !m_Text)
    throw Error("the UITextFitController on \"{}\" needs a Text and a LayoutElement", name());
  // Later changes to the text's width don't count, since RefreshText uses this value.
  m_EachLineMaxWidth = m_Text->rectTransform().sizeDelta().x;
  m_TextEachLineHeight = m_LayoutElement->preferredHeight();
}

void UITextFitController::RefreshText() {
  constexpr float kNarrowestLine = 10;
  const float width = m_Text->MeasureWidth(m_Text->text()) / m_Text->pixelsPerUnit();
  // A text 450 wide on lines of 200 with an offset of 10 needs 450 / 190 = 2.4, so 3 lines. The
  // lower bound keeps the divisor above zero. A width of 0 gives 0 lines.
  const int lines = CeilToInt(width / std::max(m_EachLineMaxWidth - static_cast<float>(offsetPixels), kNarrowestLine));
  if (Change(m_CurrentLines, lines))
    m_LayoutElement->SetPreferredHeight(m_TextEachLineHeight * static_cast<float>(lines));
}

void InterceptLongContent::Describe(TypeBuilder<InterceptLongContent>& type) {
  type.Static("SetTextAfterCut", &SetTextAfterCut);
}

void InterceptLongContent::SetTextAfterCut(Ref<Text> text, float limitWidth) {
  if (!text || !text->font()) return;
  const std::u32string characters = DecodeUtf8(text->text());
  float width = 0;
  for (size_t index = 0; index < characters.size(); ++index) {
    width += text->font()->GetGlyph(characters[index]).advance;
    // With advances of 10 and a limit of 35, the sum reaches 40 at index 3, so three characters
    // stay before the dots.
    if (width >= limitWidth) return text->SetText(EncodeUtf8(characters.substr(0, index)) + "...");
  }
}

}  // namespace orbis
