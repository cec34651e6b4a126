#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace orbis {

/// What may be typed into an input field.
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password };

struct TextRules {
  ContentType contentType = ContentType::Standard;
  /// 0 for none.
  int characterLimit = 0;
  bool multiline = false;
};

/// A text with a caret and a selection. Texts go in and out as UTF-8; positions count characters.
class TextEditor {
 public:
  std::string text() const;
  const std::u32string& characters() const { return m_Characters; }
  int length() const { return static_cast<int>(m_Characters.size()); }
  /// Keeps what the rules allow of it; the caret stays where it can.
  void SetText(std::string_view text, const TextRules& rules);

  int caret() const { return m_Caret; }
  int selectionStart() const { return std::min(m_Caret, m_Anchor); }
  int selectionEnd() const { return std::max(m_Caret, m_Anchor); }
  bool hasSelection() const { return m_Caret != m_Anchor; }
  std::string selectedText() const;

  /// With `select`, the selection's other end stays behind.
  void MoveTo(int position, bool select = false);
  void SelectAll();

  /// The position one character or one word from the caret; `direction` is -1 or 1.
  int Step(int direction, bool byWord) const;
  /// The start (-1) or the end (1) of the caret's line.
  int LineEdge(int direction) const;

  /// Replaces the selection with what the rules allow of `text`; when they allow none of it, nothing changes.
  void Insert(std::string_view text, const TextRules& rules);
  /// Removes the selection or, without one, everything between the caret and `position`.
  void Erase(int position);

 private:
  std::u32string m_Characters;
  int m_Caret = 0;
  int m_Anchor = 0;
};

}  // namespace orbis
