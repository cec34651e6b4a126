/*
 * Parses the tab-separated emoji table into a vector of entries and a map from each key to its
 * place there. Lookups by key go through the map, lookups by name walk the vector.
 */
#include "ui/text/emoji_table.h"

#include <charconv>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace orbis {
namespace {

float ReadNumber(std::string_view field, size_t line) {
  field = Trim(field);
  float value = 0;
  const auto parsed = std::from_chars(field.data(), field.data() + field.size(), value);
  // The number must fill the whole field: "12" passes, "12px" throws.
  if (parsed.ec != std::errc() || parsed.ptr != field.data() + field.size()) {
    throw Error("emoji table, line {}: \"{}\" is no number", line, field);
  }
  return value;
}

}  // namespace

void EmojiTable::Load(std::string_view text) {
  const std::vector<std::string_view> lines = Split(text, '\n');
  // Lines count from 1 as in the error messages, so starting at 2 skips the header.
  for (size_t line = 2; line <= lines.size(); ++line) {
    if (lines[line - 1].empty() || lines[line - 1] == "\r") continue;
    const std::vector<std::string_view> fields = Split(lines[line - 1], '\t');
    if (fields.size() < 6) throw Error("emoji table, line {}: six fields are needed", line);

    EmojiInfo emoji{std::string(fields[0]), std::string(fields[1]), ReadNumber(fields[3], line),
                    ReadNumber(fields[4], line), ReadNumber(fields[5], line)};
    // The size before the push is the place the entry is about to get.
    if (!m_IndexOfKey.emplace(emoji.key, m_Entries.size()).second) {
      throw Error("emoji table, line {}: the key {} is there twice", line, emoji.key);
    }
    m_Entries.push_back(std::move(emoji));
  }
}

const EmojiInfo* EmojiTable::Find(const std::string& key) const {
  const auto found = m_IndexOfKey.find(key);
  return found == m_IndexOfKey.end() ? nullptr : &m_Entries[found->second];
}

std::optional<std::string> EmojiTable::GetKeyByName(std::string_view name) const {
  // If a name occurs twice, the first entry wins.
  for (const EmojiInfo& emoji : m_Entries) {
    if (emoji.name == name) return emoji.key;
  }
  return std::nullopt;
}

}  // namespace orbis
