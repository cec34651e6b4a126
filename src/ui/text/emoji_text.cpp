/*
 * Draws emoji inside a text by laying out "%%" for each tag and then reshaping the mesh. FindEmoji
 * works out where the placeholders lie, OnPopulateMesh merges the two quads of each into one, and
 * TurnIntoEmoji sizes that quad and points it into the atlas. The table is a service shared by all
 * emoji texts and is loaded at the first rebuild that has a font.
 */
#include "ui/text/emoji_text.h"

#include "engine/assets/resources.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"
#include "ui/text/emoji_table.h"
#include "ui/text/text_pattern.h"

namespace orbis {
namespace {

constexpr std::string_view kPlaceholder = "%%";
/// Keeps filtering away from the neighbours in the atlas; a share of the emoji's side.
constexpr float kInset = 0.03125f * 0.5f;

struct EmojiIndex {
  EmojiTable table;
  bool loaded = false;
};

const TextPattern& TagPattern() {
  static const TextPattern pattern(R"(\[E[0-9]+\])");
  return pattern;
}

const EmojiTable& LoadedTable() {
  EmojiIndex& index = Service<EmojiIndex>();
  // The flag is set before reading, so a load that fails is not tried again at every rebuild.
  if (std::exchange(index.loaded, true)) return index.table;
  Guarded([&] {
    const std::optional<std::string> text = Resources::ReadText("emoji");
    if (!text) throw Error("the built-in resource \"emoji\" is missing");
    index.table.Load(*text);
  });
  return index.table;
}

/// By the place of each one's first "%" in the text that is laid out.
std::map<size_t, const EmojiInfo*> FindEmoji(std::string_view text, const EmojiTable& table) {
  std::map<size_t, const EmojiInfo*> found;
  size_t shortenedBy = 0;
  // In "a[E1]b[E2]" the tags start at 1 and 6. The first shortens the text by two, so the second
  // is found at 6 - 2 = 4, as in "a%%b%%".
  for (const TextPattern::Match& tag : TagPattern().Matches(text)) {
    if (const EmojiInfo* emoji = table.Find(tag.groups[0])) found[tag.index - shortenedBy] = emoji;
    // A tag without an entry counts as well, since the layout replaces it too.
    shortenedBy += tag.length - kPlaceholder.size();
  }
  return found;
}

}  // namespace

void EmojiText::Describe(TypeBuilder<EmojiText>& type) {
  type.Stored("_iconScaleOfDoubleSymbole", &EmojiText::m_IconScaleOfDoubleSymbole)
      .Property("emojiText", &EmojiText::emojiText)
      .Property("ClickCallBack", &EmojiText::ClickCallBack)
      .Method("GetKeyByName", &EmojiText::GetKeyByName)
      .Method("RegisterClickListener", &EmojiText::RegisterClickListener);
}

std::string EmojiText::emojiText() const { return TagPattern().Replace(text(), kPlaceholder); }

std::optional<std::string> EmojiText::GetKeyByName(std::string_view name) const {
  return Service<EmojiIndex>().table.GetKeyByName(name);
}

void EmojiText::OnPointerClick(const PointerEventData&) {
  // A copy, since the action may replace itself.
  if (const std::function<void()> action = ClickCallBack) action();
}

void EmojiText::OnPopulateMesh(MeshBuilder& mesh) {
  if (!font()) return;
  const EmojiTable& table = LoadedTable();
  Text::OnPopulateMesh(mesh);
  // In these cases the mesh stays as laid out, with the placeholders showing.
  if (!supportRichText() || RoundingOffset() != Vector2(0)) return;

  // Quads only ever move towards the front, as each emoji takes the place of two.
  const auto emoji = FindEmoji(text(), table);
  const std::span<UIVertex> vertices = mesh.vertices;
  size_t kept = 0;
  // For "a%%b" with a known tag, quad 1 becomes the emoji, quad 2 is skipped and quad 3 is copied
  // to place 2, which leaves three quads.
  for (size_t character = 0; character < vertices.size() / 4; ++character, ++kept) {
    const std::span<UIVertex, 4> quad = vertices.subspan(kept * 4).first<4>();
    if (kept != character) std::copy_n(&vertices[character * 4], 4, quad.begin());
    if (const auto found = emoji.find(character); found != emoji.end()) {
      TurnIntoEmoji(quad, *found->second);
      ++character;
    }
  }
  // Four vertices and six indices belong to each quad; cutting the tail is enough because the kept
  // quads are packed at the front.
  mesh.vertices.resize(kept * 4);
  mesh.indices.resize(kept * 6);
}

void EmojiText::TurnIntoEmoji(std::span<UIVertex, 4> quad, const EmojiInfo& emoji) const {
  // In the order of the quad's vertices: upper left, upper right, lower right, lower left.
  constexpr Vector2 kCorners[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const Rect glyph = Rect::FromMinMax(quad[3].position, quad[1].position);
  // With a "%" 10 wide and a scale of 0.7 the side is 14, and the square starts 14 * 0.3 = 4.2
  // right of the glyph's left edge, centred on its height.
  const float side = 2 * glyph.width * m_IconScaleOfDoubleSymbole;
  const Vector2 lowerLeft(glyph.x + side * (1 - m_IconScaleOfDoubleSymbole), glyph.center().y - side / 2);
  for (size_t corner = 0; corner < quad.size(); ++corner) {
    quad[corner].position = Vector3(lowerLeft + kCorners[corner] * side, 0);
    // The corners 0 and 1 map to 0.015625 and 0.984375 of the emoji's side in the atlas.
    quad[corner].uv1 = Vector2(emoji.x, emoji.y) + emoji.size * (kInset + kCorners[corner] * (1 - 2 * kInset));
  }
}

}  // namespace orbis
