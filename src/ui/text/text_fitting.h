#pragma once

#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/text/text.h"

namespace orbis {

/// Grows the preferred height of its object's layout element by whole lines as the text gets longer. The width and the
/// preferred height that the object wakes with are those of one line.
class UITextFitController : public Component {
 public:
  static void Describe(TypeBuilder<UITextFitController>& type);

  void RefreshText();

  /// Taken off the width of a line.
  int offsetPixels = 10;

 private:
  void Awake() override;

  Ref<LayoutElement> m_LayoutElement;
  Ref<Text> m_Text;
  float m_TextEachLineHeight = 0;
  float m_EachLineMaxWidth = 0;
  int m_CurrentLines = 1;
};

struct InterceptLongContent {
  static void Describe(TypeBuilder<InterceptLongContent>& type);

  /// Puts "..." in place of the character at which the text, at its font's own size, reaches the width, and of the
  /// rest.
  static void SetTextAfterCut(Ref<Text> text, float limitWidth);
};

}  // namespace orbis
