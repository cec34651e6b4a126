#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/text/text.h"

namespace orbis {

struct EmojiInfo;

/// A text that shows tags such as "[E12]" as the emoji that the built-in table "emoji" names. Each gets one quad whose
/// second texture coordinates point into the emoji atlas, for a material of the shader "UI/Emoji".
class EmojiText : public Text, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<EmojiText>& type);

  /// The text with "%%" keeping the place of each tag.
  std::string emojiText() const;
  /// The tag of an emoji; nothing before the first emoji text has been drawn, which loads the table.
  std::optional<std::string> GetKeyByName(std::string_view name) const;
  void RegisterClickListener(std::function<void()> action) { ClickCallBack = std::move(action); }

  void OnPointerClick(const PointerEventData& data) override;

  std::function<void()> ClickCallBack;

 protected:
  void OnPopulateMesh(MeshBuilder& mesh) override;
  std::string layoutText() const override { return emojiText(); }

 private:
  void TurnIntoEmoji(std::span<UIVertex, 4> quad, const EmojiInfo& emoji) const;

  /// An emoji's side as a share of the width of two "%".
  float m_IconScaleOfDoubleSymbole = 0.7f;
};

}  // namespace orbis
