/*
 * Places instances of named templates where a text has emotion tags. When the vertices are
 * dirtied, the old instances are destroyed and new ones are made from the current text, with the
 * tag positions kept in m_EmojiObjects. The mesh pass then uses those positions to place the
 * instances and drop the rest of the tags, so the list has to match the text being drawn.
 */
#include "ui/text/inline_text.h"

#include "engine/scene/instantiate.h"
#include "ui/text/hypertext_base.h"
#include "ui/text/hypertext_helper.h"
#include "ui/text/text_pattern.h"

namespace orbis {

void InlineText::addEmoji(const std::string& name, SceneObject& prefab) {
  m_EmojiInfos[name] = {name, prefab, RectTransform::Of(&prefab.transform())};
}

const InlineText::EmojiPrefabInfo* InlineText::getEmojiPrefabInfo(const std::string& name) const {
  const auto found = m_EmojiInfos.find(name);
  return found == m_EmojiInfos.end() ? nullptr : &found->second;
}

void InlineText::clearEmoji() {
  for (const EmojiInfo& emoji : m_EmojiObjects) Destroy(emoji.emojiObject);
  m_EmojiObjects.clear();
}

void InlineText::generateEmoji() {
  // The flag lets a dot in the pattern match a line break as well.
  static const TextPattern pattern(std::string("(?s)") + HypertextBase::RegexEmotionTag);
  clearEmoji();
  for (const TextPattern::Match& tag : pattern.Matches(text())) {
    const EmojiPrefabInfo* known = getEmojiPrefabInfo(tag.groups[1]);
    if (!known || !known->prefab) continue;
    SceneObject& instance = Instantiate(*known->prefab, &transform());
    // The tag's first character stays, as its quad keeps the room for the instance. A tag of 20
    // characters at index 5 is stored as 5 and 19, so OnPopulateMesh removes characters 6 to 24.
    m_EmojiObjects.push_back(
        {tag.groups[1], instance, RectTransform::Of(&instance.transform()), tag.index, tag.length - 1});
  }
}

void InlineText::SetVerticesDirty() {
  Text::SetVerticesDirty();
  generateEmoji();
}

void InlineText::OnPopulateMesh(MeshBuilder& mesh) {
  Text::OnPopulateMesh(mesh);
  if (m_EmojiObjects.empty()) return;
  HypertextHelper::EditTriangleStream(mesh, [&](TriangleStream& stream) {
    // From the back, so that removing a tag moves none that is still to come.
    for (auto emoji = m_EmojiObjects.rbegin(); emoji != m_EmojiObjects.rend(); ++emoji) {
      const std::optional<Rect> room = HideQuad(stream, emoji->indexMatch);
      if (room && emoji->rectTransform) emoji->rectTransform->SetLocalPosition({room->min(), 0});
      RemoveSpan(stream, {emoji->indexMatch + 1, emoji->lengthMatch});
    }
  });
}

}  // namespace orbis
