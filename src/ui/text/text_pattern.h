#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace re2 {
class RE2;
}

namespace orbis {

/// A regular expression whose matching takes linear time, since chat text is hostile.
class TextPattern {
 public:
  struct Match {
    /// In characters.
    int index = 0;
    int length = 0;
    /// The whole match and its first two groups, which are empty where the pattern has fewer.
    std::array<std::string, 3> groups;
  };

  /// Throws for a pattern that cannot be compiled.
  explicit TextPattern(const std::string& pattern);

  std::vector<Match> Matches(std::string_view text) const;
  std::string Replace(std::string text, std::string_view replacement) const;

 private:
  std::shared_ptr<const re2::RE2> m_Expression;
};

}  // namespace orbis
