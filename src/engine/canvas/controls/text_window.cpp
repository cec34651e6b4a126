/*
 * Shows a long text through a label that has room for only part of it. `Show` lays out the whole
 * text in the label, slides the window's two ends over that layout until the caret is in view, and
 * then leaves just that stretch in the label. The other methods ask the label about its own text
 * and shift indices by `m_Begin`, so they rely on the label still holding what `Show` left there.
 * `TextMarks` draws rectangles such as those from `Cover`.
 */
#include "engine/canvas/controls/text_window.h"

#include "engine/canvas/text/characters.h"

namespace orbis {

void TextWindow::Show(Text& label, std::u32string_view characters, int caret, bool multiline) {
  label.SetSupportRichText(false);
  label.SetHorizontalOverflow(multiline ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow);
  label.SetVerticalOverflow(VerticalWrapMode::Overflow);
  // The whole text goes in for measuring; the last line replaces it with the part in view.
  label.SetText(EncodeUtf8(characters));

  const int length = static_cast<int>(characters.size());
  // Brought to the layout's scale: 100 units at 2 pixels a unit are 200.
  const Vector2 room = label.rectTransform().rect().size() * label.pixelsPerUnit();
  // Takes the window back to a caret that lies before it. Both ways of sliding start from here.
  m_Begin = std::min(m_Begin, caret);
  if (multiline) {
    SlideDown(label.Generate(), caret, room.y);
    // The break that ends the last line in view would start an empty one.
    if (m_End > caret && m_End < length && characters[m_End - 1] == '\n') --m_End;
  } else {
    SlideAlong(label.Generate(), length, caret, room.x);
  }
  label.SetText(EncodeUtf8(characters.substr(m_Begin, m_End - m_Begin)));
}

int TextWindow::IndexAt(Text& label, Vector2 point) const {
  const Rect& rect = label.rectTransform().rect();
  const bool wraps = label.horizontalOverflow() == HorizontalWrapMode::Wrap;
  // Wrapped text scrolls up and down, other text sideways. The result can be -1 or lie past the
  // text's end, which `TextEditor::MoveTo` clamps.
  if (wraps ? point.y > rect.yMax() : point.x < rect.x) return m_Begin - 1;
  if (wraps ? point.y < rect.y : point.x > rect.xMax()) return m_End + 1;
  return m_Begin + label.CaretIndexAt(point);
}

int TextWindow::IndexInNextLine(Text& label, int index, int direction) const {
  const Rect from = label.CaretRect(index - m_Begin);
  // Aims one line's height from the middle of the caret; y grows upwards, so going down subtracts.
  const int next = label.CaretIndexAt(from.center() - Vector2(0, direction * from.height));
  // The same height again means that the label has no line that way, so the answer is an index out
  // of view.
  if (label.CaretRect(next).y != from.y) return m_Begin + next;
  return direction < 0 ? m_Begin - 1 : m_End + 1;
}

std::vector<Rect> TextWindow::Cover(Text& label, int begin, int end) const {
  // Asked before clamping: a selection wholly out of view clamps to two equal ends and would
  // otherwise show up as a caret.
  const bool isCaret = begin == end;
  begin = std::clamp(begin, m_Begin, m_End) - m_Begin;
  end = std::clamp(end, m_Begin, m_End) - m_Begin;
  if (isCaret) {
    Rect bar = label.CaretRect(begin);
    bar.width = std::max(1 / label.pixelsPerUnit(), bar.height / 16);
    return {bar};
  }

  std::vector<Rect> rects;
  for (const TextGenerator::Line& line : std::vector(label.Generate().lines())) {
    if (line.end <= begin || line.begin >= end) continue;
    Rect& rect = rects.emplace_back(label.CaretRect(std::max(begin, line.begin)));
    // Where the selection goes on past this line, the rectangle runs to the line's own right edge,
    // which is in the layout's scale and has to be divided.
    const float right = end < line.end ? label.CaretRect(end).x : (line.left + line.width) / label.pixelsPerUnit();
    rect.width = std::max(right - rect.x, 0.0f);
  }
  return rects;
}

// First moves the beginning on until the caret fits, then back while all the rest of the text
// fits, so that no room is wasted after a deletion, and last extends the end. With room for 5
// equal characters of 10, a beginning at 0 and the caret at 8, the window becomes 3 to 8.
void TextWindow::SlideAlong(const TextGenerator& whole, int length, int caret, float width) {
  const auto fits = [&](int begin, int end) { return whole.CaretRect(end).x - whole.CaretRect(begin).x <= width; };
  while (m_Begin < caret && !fits(m_Begin, caret)) ++m_Begin;
  while (m_Begin > 0 && fits(m_Begin - 1, length)) --m_Begin;
  m_End = caret;
  while (m_End < length && fits(m_Begin, m_End + 1)) ++m_End;
}

void TextWindow::SlideDown(const TextGenerator& whole, int caret, float height) {
  using Line = const TextGenerator::Line*;
  // Tops fall from line to line: with tops at 0 and -20 and a height of 20, two lines take 40.
  const auto fits = [&](Line first, Line last) { return first->top - last->top + last->height <= height; };
  // The layout must have at least one line, and must stay as it is while these pointers step
  // through it.
  const Line top = &whole.lines().front();
  const Line bottom = &whole.lines().back();
  Line first = &whole.LineOf(m_Begin);
  Line last = &whole.LineOf(caret);
  while (first < last && !fits(first, last)) ++first;
  while (first > top && fits(first - 1, bottom)) --first;
  while (last < bottom && fits(first, last + 1)) ++last;
  m_Begin = first->begin;
  m_End = last->end;
}

TextMarks& TextMarks::CreateOver(Text& label) {
  RectTransform& rect = RectTransform::Create("Caret", &label.transform());
  rect.object().SetLayer(label.object().layer());
  // A rectangle's space starts at its pivot, so with another pivot the marks would be drawn beside
  // their text.
  rect.SetPivot(label.rectTransform().pivot());
  rect.Stretch();
  auto& marks = rect.object().AddComponent<TextMarks>();
  // The marks lie over the text and must not catch the pointer in its place.
  marks.raycastTarget = false;
  return marks;
}

void TextMarks::OnPopulateMesh(MeshBuilder& mesh) {
  for (const Rect& rect : m_Rects) mesh.AddQuad(rect.min(), rect.max(), Color32::From(color()), {}, {});
}

}  // namespace orbis
