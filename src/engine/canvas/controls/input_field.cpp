/*
 * Turns pointer and key events into operations on m_Editor, which holds the text with its caret
 * and selection. Commit copies the editor's text to m_Text and tells listeners if it changed; Show
 * brings the text component, placeholder and caret marks in line with that state. Focus begins in
 * OnSelect and ends in DropFocus, and outside it keystrokes and pointer moves of the caret are
 * ignored.
 */
#include "engine/canvas/controls/input_field.h"

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/input/input.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_clock.h"

namespace orbis {

void InputField::Describe(TypeBuilder<InputField>& type) {
  type.Stored("text", &InputField::m_Text)
      .Property("text", &InputField::text, &InputField::SetText)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("contentType", &InputField::contentType)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("multiline", &InputField::multiline)
      .Field("readOnly", &InputField::readOnly)
      .Field("selectionColor", &InputField::selectionColor)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Property("caretPosition", &InputField::caretPosition, &InputField::SetCaretPosition)
      .Property("selectedText", &InputField::selectedText)
      .Property("isFocused", &InputField::isFocused)
      .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
      .Method("ActivateInputField", &InputField::ActivateInputField)
      .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::SetText(std::string_view text) {
  m_Editor.SetText(text, rules());
  Commit();
}

void InputField::SetTextWithoutNotify(std::string_view text) {
  m_Editor.SetText(text, rules());
  // Read back from the editor, since the rules are applied to the text on its way in.
  m_Text = m_Editor.text();
  Show();
}

void InputField::SetCaretPosition(int position) {
  m_Editor.MoveTo(position);
  Show();
}

void InputField::ActivateInputField() {
  Select();
  // It may have stayed the selected object since its last editing ended.
  if (EventSystem::current().currentSelectedObject() == &object()) OnSelect();
}

void InputField::DeactivateInputField() {
  if (!m_Focused) return;
  // Focus goes before listeners are told, so one that calls this again returns at the top.
  DropFocus();
  onEndEdit.Invoke(std::string(m_Text));
}

void InputField::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!RespondsTo(data)) return;
  // Must come first, as MoveCaretTo does nothing without focus. Gaining focus selects everything,
  // and the press then puts the caret in place of that selection unless shift is held.
  ActivateInputField();
  MoveCaretTo(data, Input::current().shiftHeld());
}

void InputField::OnDrag(const PointerEventData& data) { MoveCaretTo(data, true); }

void InputField::OnSelect() {
  // ActivateInputField may call this after Select already has. A second run would replace the text
  // kept for Escape and create another set of marks.
  if (m_Focused || !IsInteractable()) return;
  m_Focused = true;
  m_TextAtFocus = m_Text;
  m_Editor.SelectAll();
  // The marks live only as long as the focus: DropFocus destroys them.
  if (textComponent) m_Caret = TextMarks::CreateOver(*textComponent);
  // A read-only field still takes focus, for selecting and copying, but does not turn text entry
  // on.
  Service<TextEntry>().SetActive(!readOnly);
  Show();
}

void InputField::OnKeystroke(const Keystroke& keystroke) {
  if (!m_Focused) return;
  // Goes through SetText, so listeners hear of the restored text before onEndEdit reports it.
  if (keystroke.key == KeyCode::Escape) SetText(m_TextAtFocus);
  if (keystroke.key == KeyCode::Escape || (keystroke.key == KeyCode::Return && !multiline)) {
    return DeactivateInputField();
  }
  // A cut copies here and erases later in Edit, so in a read-only field it only copies. A password
  // is never put on the clipboard.
  const bool copies = keystroke.control && (keystroke.key == KeyCode::C || keystroke.key == KeyCode::X);
  if (copies && m_Editor.hasSelection() && contentType != ContentType::Password) {
    Service<TextEntry>().SetClipboard(selectedText());
  }
  Navigate(keystroke);
  if (!readOnly) Edit(keystroke);
  // Needed after a mere caret move too, because Show inside it redraws the marks.
  Commit();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  // The stored text is bound to m_Text directly, so this is where the editor receives it.
  SetTextWithoutNotify(m_Text);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Ends the focus without invoking onEndEdit.
  if (m_Focused) DropFocus();
}

void InputField::LateUpdate() {
  if (m_Stale) Show();
  if (!m_Caret) return;
  // Lit for the first half of each second since the last Show, so the caret is visible right after
  // a key: at 1.2 seconds it is lit, at 1.7 dark. A selection does not blink.
  const bool lit = m_Editor.hasSelection() || std::fmod(Time().unscaledTime() - m_ShownAt, 1) < 0.5;
  m_Caret->SetTint(lit ? kWhite : kClear);
}

void InputField::DropFocus() {
  m_Focused = false;
  // Moving the caret to where it already is drops the selection.
  m_Editor.MoveTo(m_Editor.caret());
  if (m_Caret) Destroy(std::exchange(m_Caret, nullptr)->object());
  Service<TextEntry>().SetActive(false);
  // Leaves the redraw to the next LateUpdate, or to OnEnable if the field is being disabled.
  m_Stale = true;
}

void InputField::MoveCaretTo(const PointerEventData& data, bool select) {
  if (!m_Focused || !textComponent || !data.isLeft()) return;
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      textComponent->rectTransform(), data.position, data.pressEventCamera().get());
  if (!point) return;
  m_Editor.MoveTo(m_Window.IndexAt(*textComponent, *point), select);
  Show();
}

void InputField::Navigate(const Keystroke& keystroke) {
  const KeyCode key = keystroke.key;
  const int direction = key == KeyCode::LeftArrow || key == KeyCode::UpArrow || key == KeyCode::Home ? -1 : 1;
  if (key == KeyCode::A && keystroke.control) {
    m_Editor.SelectAll();
  } else if (key == KeyCode::Home || key == KeyCode::End) {
    // With control, End asks for the text's length and Home for its negative, which counts on
    // MoveTo to hold targets within the text.
    m_Editor.MoveTo(keystroke.control ? direction * m_Editor.length() : m_Editor.LineEdge(direction), keystroke.shift);
  } else if ((key == KeyCode::UpArrow || key == KeyCode::DownArrow) && textComponent) {
    m_Editor.MoveTo(m_Window.IndexInNextLine(*textComponent, m_Editor.caret(), direction), keystroke.shift);
  } else if (key == KeyCode::LeftArrow || key == KeyCode::RightArrow) {
    // With characters 2 to 5 selected, a plain left arrow goes to 2 and a right one to 5. With
    // shift, the caret takes a step and the selection follows.
    const int selectionEdge = direction < 0 ? m_Editor.selectionStart() : m_Editor.selectionEnd();
    const bool leavesSelection = m_Editor.hasSelection() && !keystroke.shift;
    m_Editor.MoveTo(leavesSelection ? selectionEdge : m_Editor.Step(direction, keystroke.control), keystroke.shift);
  }
}

void InputField::Edit(const Keystroke& keystroke) {
  const KeyCode key = keystroke.key;
  if (key == KeyCode::Backspace || key == KeyCode::Delete) {
    m_Editor.Erase(m_Editor.Step(key == KeyCode::Backspace ? -1 : 1, keystroke.control));
  } else if (key == KeyCode::X && keystroke.control) {
    // The argument is the far end of what to remove; with the caret itself there, only a selection
    // can go.
    m_Editor.Erase(m_Editor.caret());
  } else if (key == KeyCode::V && keystroke.control) {
    m_Editor.Insert(Service<TextEntry>().clipboard(), rules());
  } else {
    // Return gets this far only in a multiline field, as OnKeystroke ends the editing otherwise.
    m_Editor.Insert(key == KeyCode::Return ? "\n" : keystroke.text, rules());
  }
}

void InputField::Commit() {
  const bool changed = Change(m_Text, m_Editor.text());
  // Shown before listeners run, so if one sets the text, its own Show comes last.
  Show();
  // A copy, as listeners may set the text.
  if (changed) onValueChanged.Invoke(std::string(m_Text));
}

void InputField::Show() {
  m_Stale = false;
  m_ShownAt = Time().unscaledTime();
  if (placeholder) placeholder->SetEnabled(m_Text.empty());
  if (!textComponent) return;
  const bool hidden = contentType == ContentType::Password;
  // One star for each character keeps caret and selection indexes valid in the masked text.
  // Without focus, index 0 stands in for the caret.
  m_Window.Show(*textComponent, hidden ? std::u32string(m_Editor.length(), '*') : m_Editor.characters(),
                m_Focused ? m_Editor.caret() : 0, multiline);
  if (!m_Caret) return;
  // The same marks serve as caret and as highlight, and only their colour and rectangles differ.
  m_Caret->SetColor(m_Editor.hasSelection() ? selectionColor : textComponent->color());
  m_Caret->SetRects(m_Window.Cover(*textComponent, m_Editor.selectionStart(), m_Editor.selectionEnd()));
}

}  // namespace orbis
