#pragma once

#include "ui/text/hypertext_base.h"
#include "ui/text/text_pattern.h"

namespace orbis {

/// A hypertext whose spans are the matches of patterns. From its start it knows the pattern of emotion tags.
class RegexHypertext : public HypertextBase {
 public:
  static void Describe(TypeBuilder<RegexHypertext>& type);

  /// Replaces an entry of the same pattern in its place, and counts from the next rebuild. With `skipMatch` the whole
  /// text is the span. An empty pattern is passed over; one that cannot be compiled throws.
  void SetClickableByRegex(std::optional<std::string> regexPattern, Color color, std::function<void()> onClick,
                           bool isEmotion = false, bool isHyperlink = false, bool skipMatch = false);
  /// Forgets the patterns too.
  void RemoveClickable() override;

 protected:
  using HypertextBase::RegisterClickable;

  void Start() override;
  void RegisterClickable() override;

 private:
  struct Entry {
    std::string RegexPattern;
    orbis::Color Color;
    std::function<void()> OnClick;
    bool IsEmotion;
    bool IsHyperLink;
    /// Nothing for an entry that skips matching.
    std::optional<TextPattern> compiled;
  };

  std::vector<Entry> m_EntryTable;
};

}  // namespace orbis
