#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace orbis {

struct EmojiInfo {
  std::string name;
  /// The tag as it is written in texts, such as "[E12]".
  std::string key;
  /// The lower left corner and the side of its square in the atlas, in texture coordinates.
  float x = 0;
  float y = 0;
  float size = 0;
};

/// Where each emoji lies in the emoji atlas.
class EmojiTable {
 public:
  /// Reads a header line, then lines of name, key, an unused field, x, y and size with tabs between them. Throws at the
  /// first bad line, and keeps what came before it.
  void Load(std::string_view text);

  const EmojiInfo* Find(const std::string& key) const;
  std::optional<std::string> GetKeyByName(std::string_view name) const;

 private:
  std::vector<EmojiInfo> m_Entries;
  std::unordered_map<std::string, size_t> m_IndexOfKey;
};

}  // namespace orbis
