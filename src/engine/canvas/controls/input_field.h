#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/controls/text_editor.h"
#include "engine/canvas/controls/text_window.h"

namespace orbis {

/// A text that the player edits. It has the focus while it is the selected object; Return ends the editing, and Escape
/// ends it with the text as it was.
class InputField : public Selectable, public IDragHandler {
 public:
  static void Describe(TypeBuilder<InputField>& type);

  const std::string& text() const { return m_Text; }
  /// Keeps what the field would let be typed of it.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  /// Counted in characters.
  int caretPosition() const { return m_Editor.caret(); }
  void SetCaretPosition(int position);
  std::string selectedText() const { return m_Editor.selectedText(); }

  bool isFocused() const { return m_Focused; }
  /// Takes the focus, with all the text selected.
  void ActivateInputField();
  /// Gives it up, and reports the end of the editing.
  void DeactivateInputField();

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnSelect() override;
  void OnDeselect() override { DeactivateInputField(); }
  void OnKeystroke(const Keystroke& keystroke) override;

  Ref<Text> textComponent;
  /// Shown while the text is empty.
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  /// 0 for none.
  int characterLimit = 0;
  bool multiline = false;
  bool readOnly = false;
  Color selectionColor{0.35f, 0.6f, 1, 0.45f};
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { m_Stale = true; }
  void LateUpdate() override;

  TextRules rules() const { return {contentType, characterLimit, multiline}; }
  void DropFocus();
  void MoveCaretTo(const PointerEventData& data, bool select);
  void Navigate(const Keystroke& keystroke);
  void Edit(const Keystroke& keystroke);
  void Commit();
  void Show();

  std::string m_Text;

  TextEditor m_Editor;
  TextWindow m_Window;
  std::string m_TextAtFocus;
  Ref<TextMarks> m_Caret;
  double m_ShownAt = 0;
  bool m_Focused = false;
  bool m_Stale = false;
};

}  // namespace orbis
