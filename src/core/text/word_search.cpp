/*
 * Builds a trie of the lowercased words breadth first, gives each state a fallback link, and runs
 * texts through it byte by byte. The words are sorted first, so those that share a prefix lie side
 * by side in one span. Step serves both the building and the search.
 */
#include "core/text/word_search.h"

#include <algorithm>
#include <span>

#include "engine/base/text.h"

namespace orbis {

WordSearch::WordSearch(std::string_view lines) : m_States(1), m_Letters(1, '\0') {
  const std::string lowered = ToLower(lines);
  std::vector<std::string_view> words = Split(lowered, '\n');
  for (std::string_view& word : words) word = Trim(word);
  std::erase(words, "");
  std::sort(words.begin(), words.end());

  // For each state, what is left of the words that begin with its prefix.
  std::vector<std::span<std::string_view>> rests{words};
  // Parents are taken in index order while children are appended, so the shallower state that Step
  // starts from below already has all its children.
  for (uint32_t parent = 0; parent < m_States.size(); ++parent) {
    // The search ends here, so longer words need no states.
    if (m_States[parent].endsWord) continue;
    m_States[parent].firstChild = m_States.size();
    for (std::span rest = rests[parent]; !rest.empty();) {
      const char letter = rest.front().front();
      size_t count = 0;
      while (count < rest.size() && rest[count].front() == letter) rest[count++].remove_prefix(1);

      const uint32_t fallback = parent == 0 ? 0 : Step(m_States[parent].fallback, letter);
      // Sorting puts a word that ends here at the front, so the front alone tells. The fallback
      // counts too: with "abc" and "b", the state of "ab" falls back to "b" and already ends the
      // search.
      m_States.push_back({.fallback = fallback, .endsWord = rest.front().empty() || m_States[fallback].endsWord});
      m_Letters.push_back(letter);
      ++m_States[parent].childCount;
      rests.push_back(rest.first(count));
      rest = rest.subspan(count);
    }
  }
}

bool WordSearch::ContainsAny(std::string_view text) const {
  uint32_t state = 0;
  for (const char letter : text) {
    state = Step(state, letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter);
    if (m_States[state].endsWord) return true;
  }
  return false;
}

uint32_t WordSearch::Step(uint32_t state, char letter) const {
  while (true) {
    const State& from = m_States[state];
    const size_t child = std::string_view(m_Letters.data() + from.firstChild, from.childCount).find(letter);
    if (child != std::string_view::npos) return from.firstChild + child;
    if (state == 0) return 0;
    state = from.fallback;
  }
}

}  // namespace orbis
