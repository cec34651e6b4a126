#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/text/text.h"
#include "ui/text/hypertext_mesh.h"

namespace orbis {

class Sprite;

/// A span of a hypertext that is coloured and takes clicks.
struct ClickableEntry {
  std::u32string Word;
  int StartIndex = 0;
  orbis::Color Color;
  std::function<void()> OnClick;
  /// One for each line, in the text's local space.
  std::vector<Rect> Rects;
  bool IsEmotion = false;
  bool IsHyperLink = false;
  float EmotionSize = 0;
  int EmotionID = 0;

  CharacterSpan span() const { return {StartIndex, static_cast<int>(Word.size())}; }
};

/// A text with clickable spans, which a subclass names anew at each rebuild. An emotion span is a quad tag that one of
/// the script's objects stands at; a hyperlink span has its markup hidden.
class HypertextBase : public Text, public IPointerClickHandler {
 public:
  static constexpr const char* RegexEmotionTag = R"(<quad emoji=(.+?) size=(\d*\.?\d+%?)/>)";
  static constexpr const char* RegexHyperLinkTag = "<hyperlink=(.*)/>";
  static constexpr const char* DetailHyperLinkTag = "Link{(.*)}";

  static void Describe(TypeBuilder<HypertextBase>& type);

  /// As of the last rebuild.
  const std::vector<ClickableEntry>& entries() const { return m_Entries; }
  virtual void RemoveClickable() { m_Entries.clear(); }

  /// The objects go to the emotion spans in the order in which they were added, at the next rebuild.
  void AddEmotionObj(SceneObject& emotion);
  /// Hands all of them over to the emotion container.
  void PushEmotionBack();
  void HideEmotion();

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  /// Names the spans.
  virtual void RegisterClickable() = 0;
  /// A span that is not inside the text is passed over.
  void RegisterClickable(int startIndex, int wordLength, Color color, std::function<void()> onClick, bool isEmotion,
                         bool isHyperlink, float emotionSize, int emotionID);

  void OnPopulateMesh(MeshBuilder& mesh) override;

 private:
  void PlaceEmotion(TriangleStream& stream, const ClickableEntry& entry, const Ref<SceneObject>& emotion) const;

  std::vector<Ref<Sprite>> m_EmotionSprites;

  std::u32string m_Characters;
  std::vector<ClickableEntry> m_Entries;
  std::vector<Ref<SceneObject>> m_CurUsedEmotions;
};

}  // namespace orbis
