#pragma once

#include "engine/canvas/text/text.h"

namespace orbis {

/// The stretch of a long text that a `Text` has room for. Indices count the characters of the whole; points and
/// rectangles are in the `Text`'s space.
class TextWindow {
 public:
  /// Slides no further than it takes to bring `caret` into view, and gives `label` what is then in view, as plain text.
  void Show(Text& label, std::u32string_view characters, int caret, bool multiline);

  /// A point beyond the label's edge gives the first index out of view, so that a drag there scrolls.
  int IndexAt(Text& label, Vector2 point) const;
  /// The index above (-1) or below (1) another.
  int IndexInNextLine(Text& label, int index, int direction) const;
  /// For each line, what the characters from `begin` up to `end` cover; a thin upright bar where the two are equal.
  std::vector<Rect> Cover(Text& label, int begin, int end) const;

 private:
  void SlideAlong(const TextGenerator& whole, int length, int caret, float width);
  void SlideDown(const TextGenerator& whole, int caret, float height);

  int m_Begin = 0;
  int m_End = 0;
};

/// Plain rectangles over a text: its caret or its selection.
class TextMarks : public Graphic {
 public:
  /// On a new child of the text that has the same space.
  static TextMarks& CreateOver(Text& label);

  void SetRects(std::vector<Rect> rects) { ChangeLook(m_Rects, std::move(rects)); }

 private:
  void OnPopulateMesh(MeshBuilder& mesh) override;

  std::vector<Rect> m_Rects;
};

}  // namespace orbis
