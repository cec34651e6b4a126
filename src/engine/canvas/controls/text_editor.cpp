/*
 * Edits a text held as one `char32_t` per character, with a selection that lies between the caret
 * and an anchor. New text passes through `AppendFitting`, which judges each character by what
 * stands on both sides of it. Changes to the text end in `MoveTo`, which keeps the caret inside
 * the text and closes the selection.
 */
#include "engine/canvas/controls/text_editor.h"

#include "engine/canvas/text/characters.h"

namespace orbis {
namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char32_t c) { return c == ' ' || c == '\n'; }

bool FitsNumber(char32_t c, std::u32string_view before, std::u32string_view after, bool decimal) {
  // Nothing may go in front of a minus sign, so a digit typed at the start of "-3" is refused.
  if (after.starts_with('-')) return false;
  if (c == '-') return before.empty();
  if (c == '.') return decimal && before.find('.') == before.npos && after.find('.') == after.npos;
  return IsDigit(c);
}

bool Fits(char32_t c, std::u32string_view before, std::u32string_view after, const TextRules& rules) {
  // Characters just accepted from the same text are already in `before`, while a selection being
  // replaced is in neither part and does not count.
  if (rules.characterLimit > 0 && before.size() + after.size() >= static_cast<size_t>(rules.characterLimit)) {
    return false;
  }
  switch (rules.contentType) {
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
      return FitsNumber(c, before, after, rules.contentType == ContentType::DecimalNumber);
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsLetter(c);
    default:
      // Drops control characters, so a pasted "\r\n" leaves just the line break, and that only
      // where several lines are allowed.
      return c == '\n' ? rules.multiline : c >= ' ' && c != 0x7f;
  }
}

/// Appends to `before` the characters of `text` that fit between it and `after`.
void AppendFitting(std::u32string& before, std::string_view text, std::u32string_view after, const TextRules& rules) {
  for (const char32_t c : DecodeUtf8(text)) {
    // Skips what does not fit and goes on: as a decimal number, "1a.2.3" becomes "1.23".
    if (Fits(c, before, after, rules)) before += c;
  }
}

}  // namespace

std::string TextEditor::text() const { return EncodeUtf8(m_Characters); }

void TextEditor::SetText(std::string_view text, const TextRules& rules) {
  m_Characters.clear();
  AppendFitting(m_Characters, text, {}, rules);
  MoveTo(m_Caret);
}

std::string TextEditor::selectedText() const {
  return EncodeUtf8(m_Characters.substr(selectionStart(), selectionEnd() - selectionStart()));
}

void TextEditor::MoveTo(int position, bool select) {
  m_Caret = std::clamp(position, 0, length());
  if (!select) m_Anchor = m_Caret;
}

void TextEditor::SelectAll() {
  m_Anchor = 0;
  m_Caret = length();
}

int TextEditor::Step(int direction, bool byWord) const {
  if (!byWord) return std::clamp(m_Caret + direction, 0, length());
  int position = m_Caret;
  // Passes over blanks first and then over the word. Going left from the end of "one two " it
  // skips the space and then "two", and stops at 4.
  for (const bool blank : {true, false}) {
    // The test for the text's end must come first, as it keeps the index in range. Going left, the
    // character to look at is the one before the position.
    while (position != (direction < 0 ? 0 : length()) &&
           IsBlank(m_Characters[direction < 0 ? position - 1 : position]) == blank) {
      position += direction;
    }
  }
  return position;
}

int TextEditor::LineEdge(int direction) const {
  // Without a further break `find` gives `npos`, the largest value there is, and the minimum is
  // the text's length.
  if (direction > 0) return static_cast<int>(std::min(m_Characters.find('\n', m_Caret), m_Characters.size()));
  // On the first line `rfind` gives `npos`, which adding 1 wraps round to 0. Elsewhere the 1 steps
  // past the break.
  return static_cast<int>(std::u32string_view(m_Characters).substr(0, m_Caret).rfind('\n') + 1);
}

void TextEditor::Insert(std::string_view text, const TextRules& rules) {
  std::u32string before = m_Characters.substr(0, selectionStart());
  const std::u32string after = m_Characters.substr(selectionEnd());
  AppendFitting(before, text, after, rules);
  const int end = static_cast<int>(before.size());
  // `before` began with exactly that many characters, so nothing was accepted, and the selection
  // must survive.
  if (end == selectionStart()) return;
  m_Characters = before + after;
  MoveTo(end);
}

void TextEditor::Erase(int position) {
  // Leaves the anchor behind, which makes a selection of the stretch to remove.
  if (!hasSelection()) MoveTo(position, true);
  m_Characters.erase(selectionStart(), selectionEnd() - selectionStart());
  MoveTo(selectionStart());
}

}  // namespace orbis
