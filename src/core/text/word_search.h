#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbis {

/// Looks for many words in one pass over a text (the Aho-Corasick automaton), so their number hardly matters.
/// The letters A to Z match in either case.
class WordSearch {
 public:
  /// One word a line; white space around a word and empty lines do not count.
  explicit WordSearch(std::string_view lines);

  bool ContainsAny(std::string_view text) const;

 private:
  /// Stands for a prefix of some word. States are numbered level by level, which keeps the busy ones close together.
  struct State {
    uint32_t firstChild = 0;
    /// The state of the longest proper suffix.
    uint32_t fallback = 0;
    uint16_t childCount = 0;
    bool endsWord = false;
  };

  uint32_t Step(uint32_t state, char letter) const;

  std::vector<State> m_States;
  /// The byte that leads to each state.
  std::string m_Letters;
};

}  // namespace orbis
