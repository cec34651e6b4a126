/*
 * Wraps RE2 so that matches are reported by character position and not by byte. The text is
 * repaired to valid UTF-8 first, and both the search and the counting work on that copy.
 */
#include "ui/text/text_pattern.h"

#include <re2/re2.h>

#include "engine/base/error.h"
#include "engine/canvas/text/characters.h"

namespace orbis {

TextPattern::TextPattern(const std::string& pattern) : m_Expression(std::make_shared<RE2>(pattern, RE2::Quiet)) {
  // RE2 does not throw for a bad pattern but keeps the error, so it has to be checked here.
  if (!m_Expression->ok()) throw Error("the pattern {} is refused: {}", pattern, m_Expression->error());
}

std::vector<TextPattern::Match> TextPattern::Matches(std::string_view anyText) const {
  const std::string repaired = RepairUtf8(anyText);
  const std::string_view text = repaired;
  const int groupCount = std::min(m_Expression->NumberOfCapturingGroups() + 1, 3);

  std::vector<Match> matches;
  std::array<re2::StringPiece, 3> groups;
  size_t counted = 0;
  int index = 0;
  for (size_t from = 0; from <= text.size() &&
                        m_Expression->Match(repaired, from, text.size(), RE2::UNANCHORED, groups.data(), groupCount);) {
    const auto start = static_cast<size_t>(groups[0].data() - text.data());
    // Counting goes on from the previous match, not from the beginning. In "é<b>" the tag starts
    // at byte 2 but has index 1.
    index += CountCharacters(text.substr(counted, start - counted));
    counted = start;
    // An empty match still moves on by one byte, or the loop would never end.
    from = start + std::max<size_t>(groups[0].size(), 1);
    if (groups[0].empty()) continue;

    Match& match = matches.emplace_back();
    for (int group = 0; group < groupCount; ++group) match.groups[group] = groups[group].ToString();
    match.index = index;
    match.length = CountCharacters(match.groups[0]);
  }
  return matches;
}

std::string TextPattern::Replace(std::string text, std::string_view replacement) const {
  // RE2 reads a backslash with a digit in the replacement as a group of the match.
  RE2::GlobalReplace(&text, *m_Expression, {replacement.data(), replacement.size()});
  return text;
}

}  // namespace orbis
