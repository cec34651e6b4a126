#pragma once

#include <map>

#include "engine/canvas/text/text.h"

namespace orbis {

/// A text that stands an instance of a template at each tag <quad emoji=NAME size=N/>. A tag whose name has no template
/// is passed over.
class InlineText : public Text {
 public:
  struct EmojiPrefabInfo {
    std::string name;
    Ref<SceneObject> prefab;
    Ref<RectTransform> rectTransform;
  };

  struct EmojiInfo {
    std::string name;
    Ref<SceneObject> emojiObject;
    Ref<RectTransform> rectTransform;
    /// The tag's first character, and the number of its others.
    int indexMatch = 0;
    int lengthMatch = 0;
  };

  void addEmoji(const std::string& name, SceneObject& prefab);
  const EmojiPrefabInfo* getEmojiPrefabInfo(const std::string& name) const;
  void clearEmoji();
  /// Makes the instances anew for the text as it is.
  void generateEmoji();

  void SetVerticesDirty() override;

 protected:
  void OnPopulateMesh(MeshBuilder& mesh) override;

 private:
  std::map<std::string, EmojiPrefabInfo> m_EmojiInfos;
  std::vector<EmojiInfo> m_EmojiObjects;
};

}  // namespace orbis
