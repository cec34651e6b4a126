#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orbis {

/// A parsed TOML text. A key may be dotted ("Table.Key"); one that is absent or of another type reads as nothing.
class TomlTable {
 public:
  /// An error gives `name` and the line, and never quotes the text, which may hold secrets.
  static TomlTable Parse(std::string_view text, std::string_view name);

  std::optional<std::string> Text(std::string_view key) const;
  std::optional<bool> Bool(std::string_view key) const;
  std::optional<int64_t> Integer(std::string_view key) const;
  /// A text as it is, and any other value as TOML writes it.
  std::optional<std::string> TextForm(std::string_view key) const;

 private:
  struct Parsed;

  explicit TomlTable(std::shared_ptr<const Parsed> parsed) : m_Parsed(std::move(parsed)) {}

  std::shared_ptr<const Parsed> m_Parsed;
};

}  // namespace orbis
