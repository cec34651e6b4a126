#pragma once

#include "engine/base/maths.h"

namespace orbis {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasStyle(FontStyle style, FontStyle part) { return (style | part) == style; }

/// Where text, or the children of a layout, stand in their rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The anchor as a point of the rectangle: (0, 0) is its lower left corner and (1, 1) its upper right.
constexpr Vector2 AnchorPivot(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  return {static_cast<float>(index % 3) / 2, static_cast<float>(2 - index / 3) / 2};
}

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

}  // namespace orbis
