/*
 * Edits a text's triangle stream by character, where each character owns CharVertsNum consecutive
 * vertices. Spans are checked against the stream before vertices are touched, so a span outside it
 * changes nothing or ends early.
 */
#include "ui/text/hypertext_mesh.h"

namespace orbis {
namespace {

// The opening is 11 characters and the closing 2, so a tag shorter than 13 is left alone.
constexpr int kOpeningLength = std::string_view("<hyperlink=").size();
constexpr int kClosingLength = std::string_view("/>").size();

int CharacterCount(const TriangleStream& stream) { return static_cast<int>(stream.size() / CharVertsNum); }

bool Holds(const TriangleStream& stream, CharacterSpan span) {
  return span.start >= 0 && span.length >= 0 && span.length <= CharacterCount(stream) - span.start;
}

std::span<UIVertex> VerticesOf(TriangleStream& stream, CharacterSpan span) {
  return std::span(stream).subspan(static_cast<size_t>(span.start) * CharVertsNum,
                                   static_cast<size_t>(span.length) * CharVertsNum);
}

// With all vertices on one point the triangles have no area, yet the characters stay in the stream
// and later indices remain valid.
void Collapse(std::span<UIVertex> vertices) {
  for (UIVertex& vertex : vertices) {
    vertex.position = vertices.front().position;
    vertex.uv0 = {};
  }
}

/// A character's vertices start at its upper left corner, and the third is its lower right.
Rect BoxOf(std::span<const UIVertex> character) {
  return Rect::FromMinMax({character[0].position.x, character[2].position.y},
                          {character[2].position.x, character[0].position.y});
}

}  // namespace

// Only the texture coordinates are cleared; the positions stay, so the box still tells where the
// emotion goes. One more character must follow, so the last one in the stream is refused.
std::optional<Rect> HideQuad(TriangleStream& stream, int character) {
  if (!Holds(stream, {character, 2})) return std::nullopt;
  const std::span<UIVertex> quad = VerticesOf(stream, {character, 1});
  for (UIVertex& vertex : quad) vertex.uv0 = {};
  return BoxOf(quad);
}

void CollapseHyperlink(TriangleStream& stream, CharacterSpan tag, int lineEnd) {
  if (!Holds(stream, tag) || tag.length < kOpeningLength + kClosingLength) return;
  const int link = tag.start + kOpeningLength;
  // Measured before collapsing, which overwrites the positions. If the tag starts at x = 10 and
  // the link at 76, the gap is 66 and the link moves back to 10.
  const float gap = BoxOf(VerticesOf(stream, {link, 1})).x - BoxOf(VerticesOf(stream, {tag.start, 1})).x;

  Collapse(VerticesOf(stream, {tag.start, kOpeningLength}));
  Collapse(VerticesOf(stream, {tag.start + tag.length - kClosingLength, kClosingLength}));
  // Clamped so that a line ending before the link moves nothing and one past the stream stops at
  // its end.
  const int moved = std::clamp(lineEnd, link, CharacterCount(stream)) - link;
  for (UIVertex& vertex : VerticesOf(stream, {link, moved})) vertex.position.x -= gap;
}

std::vector<Rect> ColorSpan(TriangleStream& stream, CharacterSpan span, Color color) {
  std::vector<Rect> rows;
  float previousLeft = kInfinity;
  for (int offset = 0; offset < span.length && Holds(stream, {span.start + offset, 1}); ++offset) {
    const std::span<UIVertex> character = VerticesOf(stream, {span.start + offset, 1});
    // White means no colour of its own, so the characters keep the one they have.
    if (color != kWhite) {
      for (UIVertex& vertex : character) vertex.color = Color32::From(color);
    }
    const Rect box = BoxOf(character);
    // A step to the left marks a new line: left edges of 0, 10, 20, 0, 10 give two boxes. An equal
    // edge does not, so collapsed markup stays in its row.
    if (rows.empty() || box.x < previousLeft) {
      rows.push_back(box);
    } else {
      rows.back() = Rect::FromMinMax(glm::min(rows.back().min(), box.min()), glm::max(rows.back().max(), box.max()));
    }
    previousLeft = box.x;
  }
  return rows;
}

// Later characters move down by the span's length, so positions taken before the call no longer
// fit behind it.
void RemoveSpan(TriangleStream& stream, CharacterSpan span) {
  if (!Holds(stream, span)) return;
  const auto first = stream.begin() + static_cast<ptrdiff_t>(span.start) * CharVertsNum;
  stream.erase(first, first + static_cast<ptrdiff_t>(span.length) * CharVertsNum);
}

}  // namespace orbis
