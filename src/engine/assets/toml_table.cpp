/*
 * Parses TOML with toml++ and reads single values by dotted key, without converting between types.
 */
#include "engine/assets/toml_table.h"

#include <toml++/toml.h>

#include <sstream>

#include "engine/base/error.h"

namespace orbis {

// Defined here so that the header need not include toml++.
struct TomlTable::Parsed {
  toml::table table;
};

TomlTable TomlTable::Parse(std::string_view text, std::string_view name) {
  try {
    return TomlTable(std::make_shared<Parsed>(Parsed{toml::parse(text)}));
  } catch (const toml::parse_error& error) {
    throw Error("{} is not valid TOML at line {}, column {}", name, error.source().begin.line,
                error.source().begin.column);
  }
}

std::optional<std::string> TomlTable::Text(std::string_view key) const {
  return m_Parsed->table.at_path(key).value_exact<std::string>();
}

std::optional<bool> TomlTable::Bool(std::string_view key) const {
  return m_Parsed->table.at_path(key).value_exact<bool>();
}

std::optional<int64_t> TomlTable::Integer(std::string_view key) const {
  // `value_exact` does not convert: 5 is read, but 5.0 gives nothing.
  return m_Parsed->table.at_path(key).value_exact<int64_t>();
}

std::optional<std::string> TomlTable::TextForm(std::string_view key) const {
  const auto value = m_Parsed->table.at_path(key);
  // An absent key also goes to `Text`, which gives nothing for it. A string must not be streamed,
  // as it would come out in quotes, while 8080 becomes "8080".
  if (!value || value.is_string()) return Text(key);
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace orbis
