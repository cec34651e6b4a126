#pragma once

#include "engine/canvas/text/text.h"

namespace orbis {

/// Fills a text from the language's table when it starts.
class LocalizedText : public Component {
 public:
  static void Describe(TypeBuilder<LocalizedText>& type);

  const std::string& Localized() const { return m_LocalizedId; }
  /// Shows it at once.
  void SetLocalized(std::string id);
  /// An empty id leaves the text as it is.
  void SetLocalText();

  /// That of its own object when not set.
  Ref<Text> MTextComponent;
  /// It removes itself once it has started.
  bool OnlyRunOnce = true;

 private:
  void Start() override;

  std::string m_LocalizedId;
};

}  // namespace orbis
