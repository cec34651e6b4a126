/*
 * Rebuilds a text's clickable spans along with its mesh and answers clicks from them. At each
 * rebuild the subclass registers its spans, emotion objects are placed, hyperlink markup is
 * collapsed, and the resulting boxes are stored in the entries. OnPointerClick later tests those
 * boxes, so clicks follow the last rebuild.
 */
#include "ui/text/hypertext_base.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/canvas/text/characters.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "ui/text/hypertext_helper.h"

namespace orbis {

void HypertextBase::Describe(TypeBuilder<HypertextBase>& type) {
  type.Stored("emotionSprites", &HypertextBase::m_EmotionSprites)
      .StaticProperty("RegexEmotionTag", [] { return std::string(RegexEmotionTag); })
      .StaticProperty("RegexHyperLinkTag", [] { return std::string(RegexHyperLinkTag); })
      .StaticProperty("DetailHyperLinkTag", [] { return std::string(DetailHyperLinkTag); })
      .Method("RemoveClickable", &HypertextBase::RemoveClickable)
      .Method("AddEmotionObj", &HypertextBase::AddEmotionObj)
      .Method("PushEmotionBack", &HypertextBase::PushEmotionBack)
      .Method("HideEmotion", &HypertextBase::HideEmotion);
}

void HypertextBase::AddEmotionObj(SceneObject& emotion) {
  emotion.transform().SetParent(&transform());
  m_CurUsedEmotions.emplace_back(emotion);
}

void HypertextBase::PushEmotionBack() {
  // The list is emptied first; objects destroyed in the meantime are skipped.
  for (const Ref<SceneObject>& emotion : std::exchange(m_CurUsedEmotions, {})) {
    if (emotion) emotion->transform().SetParent(&HypertextHelper::ObjectContainer::GetEmotionContainer());
  }
}

void HypertextBase::HideEmotion() {
  // The objects are moved far away, not deactivated, so placing them again only takes a new
  // position.
  constexpr Vector3 kOutOfSight{9e10f, 9e10f, 0};
  for (const Ref<SceneObject>& emotion : m_CurUsedEmotions) {
    if (emotion) emotion->transform().SetLocalPosition(kOutOfSight);
  }
}

void HypertextBase::OnPointerClick(const PointerEventData& data) {
  std::optional<Vector2> point = Vector2();
  if (Canvas* above = canvas()) {
    const Camera* camera =
        above->renderMode() == RenderMode::ScreenSpaceOverlay ? nullptr : data.pressEventCamera().get();
    point = RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), data.position, camera);
  }
  if (!point) return;

  // Gathered first, since an action may change the entries.
  std::vector<std::function<void()>> actions;
  // Every entry under the point acts, in order of registration, so overlapping spans all get the
  // click.
  for (const ClickableEntry& entry : m_Entries) {
    const bool hit =
        std::any_of(entry.Rects.begin(), entry.Rects.end(), [&](const Rect& row) { return row.Contains(*point); });
    if (hit && entry.OnClick) actions.push_back(entry.OnClick);
  }
  for (const std::function<void()>& action : actions) action();
}

void HypertextBase::RegisterClickable(int startIndex, int wordLength, Color color, std::function<void()> onClick,
                                      bool isEmotion, bool isHyperlink, float emotionSize, int emotionID) {
  // Positions count decoded characters, not bytes. In a text of 10, start 8 with length 3 is
  // refused because only 2 remain; subtracting the start instead of adding the length keeps large
  // values from overflowing.
  if (startIndex < 0 || wordLength < 0 || wordLength > std::ssize(m_Characters) - startIndex) return;
  m_Entries.push_back({m_Characters.substr(startIndex, wordLength),
                       startIndex,
                       color,
                       std::move(onClick),
                       {},
                       isEmotion,
                       isHyperlink,
                       emotionSize,
                       emotionID});
}

// The order matters: all emotion objects go out of sight first, so those without a span this time
// stay hidden, and the characters are decoded before the subclass registers spans, which are
// checked against them.
void HypertextBase::OnPopulateMesh(MeshBuilder& mesh) {
  HideEmotion();
  Text::OnPopulateMesh(mesh);
  m_Characters = DecodeUtf8(text());
  m_Entries.clear();
  RegisterClickable();

  HypertextHelper::EditTriangleStream(mesh, [&](TriangleStream& stream) {
    size_t emotionCount = 0;
    for (const ClickableEntry& entry : m_Entries) {
      if (entry.IsEmotion) {
        // Objects are dealt out in order. Spans beyond the last object keep their quad, and a
        // destroyed object still uses up its turn.
        if (emotionCount < m_CurUsedEmotions.size()) PlaceEmotion(stream, entry, m_CurUsedEmotions[emotionCount++]);
      } else if (entry.IsHyperLink) {
        CollapseHyperlink(stream, entry.span(), generator().LineOf(entry.StartIndex).end);
      }
    }
    // A second pass, because collapsing a hyperlink moves the characters behind it on the line;
    // boxes taken earlier would miss them.
    for (ClickableEntry& entry : m_Entries) entry.Rects = ColorSpan(stream, entry.span(), entry.Color);
  });
}

void HypertextBase::PlaceEmotion(TriangleStream& stream, const ClickableEntry& entry,
                                 const Ref<SceneObject>& emotion) const {
  const std::optional<Rect> room = emotion ? HideQuad(stream, entry.StartIndex) : std::nullopt;
  if (!room) return;
  // An emotion of size 40 in a font of size 20 is set (40 - 20) / 2 = 10 below the centre of its
  // quad.
  const float drop = (entry.EmotionSize - static_cast<float>(font()->fontSize)) / 2;
  emotion->transform().SetLocalPosition({room->center().x, room->center().y - drop, 0});
  emotion->transform().SetLocalScale(Vector3(1));
}

}  // namespace orbis
