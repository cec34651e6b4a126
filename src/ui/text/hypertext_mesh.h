#pragma once

#include <optional>

#include "engine/canvas/mesh_builder.h"

// Changes to a text's triangle stream. Characters that the stream does not have, as in a text that was cut off, are
// left alone.
namespace orbis {

using TriangleStream = std::vector<UIVertex>;

/// The vertices that each character has in a triangle stream.
inline constexpr int CharVertsNum = 6;

/// The characters from `start`, `length` of them.
struct CharacterSpan {
  int start = 0;
  int length = 0;
};

/// Stops a quad tag from showing anything, and answers the room that it keeps.
std::optional<Rect> HideQuad(TriangleStream& stream, int character);
/// Hides the "<hyperlink=" and "/>" of a tag, and closes the gap as far as the character `lineEnd`.
void CollapseHyperlink(TriangleStream& stream, CharacterSpan tag, int lineEnd);
/// Gives the characters a colour, unless it is white, and answers one rectangle for each line that they are on.
std::vector<Rect> ColorSpan(TriangleStream& stream, CharacterSpan span, Color color);
void RemoveSpan(TriangleStream& stream, CharacterSpan span);

}  // namespace orbis
