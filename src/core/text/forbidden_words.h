#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace orbis {

class WordSearch;

/// The words that player texts may not contain, owned by the running engine and rebuilt at every start.
class ForbiddenWords {
 public:
  static ForbiddenWords& instance();

  /// Builds the filter, one word a line, on a worker; it replaces the old one as a whole.
  void Build(std::string text);
  /// Waits for the newest filter; false before the first.
  bool HasDirtyWord(std::string_view text) const;

 private:
  std::shared_future<std::shared_ptr<const WordSearch>> m_Search;
};

}  // namespace orbis
