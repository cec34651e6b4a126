/*
 * Turns a table of patterns into clickable spans of a hypertext. Entries are added or replaced by
 * their pattern, and a rebuild runs them over the current text and registers each match with the
 * base class. Matches of emotion entries also carry an id and a size, read from their groups.
 */
#include "ui/text/regex_hypertext.h"

#include <charconv>

#include "engine/canvas/text/characters.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

/// 0 unless the whole text is a number.
template <class Number>
Number NumberOrZero(std::string_view text) {
  // Text such as "12px" gives 0, because parsing stops before the end. The finite check is there
  // because from_chars accepts "inf" and "nan" for floating-point types.
  Number value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() && std::isfinite(value) ? value : 0;
}

}  // namespace

void RegexHypertext::Describe(TypeBuilder<RegexHypertext>& type) {
  type.Method("SetClickableByRegex", &RegexHypertext::SetClickableByRegex).Defaults(false, false, false);
}

void RegexHypertext::SetClickableByRegex(std::optional<std::string> regexPattern, Color color,
                                         std::function<void()> onClick, bool isEmotion, bool isHyperlink,
                                         bool skipMatch) {
  if (!regexPattern || regexPattern->empty()) return;
  Entry entry{*regexPattern, color, std::move(onClick), isEmotion, isHyperlink};
  // Compiling comes before the table is touched, so a pattern that throws leaves the known entries
  // as they were.
  if (!skipMatch) entry.compiled.emplace(*regexPattern);

  const auto same = std::find_if(m_EntryTable.begin(), m_EntryTable.end(),
                                 [&](const Entry& known) { return known.RegexPattern == *regexPattern; });
  (same == m_EntryTable.end() ? m_EntryTable.emplace_back() : *same) = std::move(entry);
}

// This also drops the emotion pattern that Start put in, and nothing here adds it back.
void RegexHypertext::RemoveClickable() {
  HypertextBase::RemoveClickable();
  m_EntryTable.clear();
}

void RegexHypertext::Start() {
  SetClickableByRegex(RegexEmotionTag, kWhite, nullptr, true);
  // One that was made late in a frame has been drawn once already.
  SetVerticesDirty();
}

void RegexHypertext::RegisterClickable() {
  for (const Entry& entry : m_EntryTable) {
    const auto add = [&](const TextPattern::Match& match) {
      // Groups of "12" and "30.5" give the id 12 and the size 30.5. A name that isn't a number
      // gives the id 0.
      const float size = entry.IsEmotion ? NumberOrZero<float>(match.groups[2]) : 0;
      const int id = entry.IsEmotion ? NumberOrZero<int>(match.groups[1]) : 0;
      RegisterClickable(match.index, match.length, entry.Color, entry.OnClick, entry.IsEmotion, entry.IsHyperLink, size,
                        id);
    };
    if (entry.compiled) {
      for (const TextPattern::Match& match : entry.compiled->Matches(text())) add(match);
    } else {
      // The length is counted in characters, not bytes, to agree with the positions that
      // TextPattern reports.
      add({0, static_cast<int>(DecodeUtf8(text()).size())});
    }
  }
}

}  // namespace orbis
