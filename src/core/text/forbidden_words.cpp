/*
 * Builds a word automaton on a worker and shares it through a future.
 */
#include "core/text/forbidden_words.h"

#include "core/text/word_search.h"
#include "engine/scene/engine.h"

namespace orbis {

ForbiddenWords& ForbiddenWords::instance() { return Service<ForbiddenWords>(); }

void ForbiddenWords::Build(std::string text) {
  const auto build = std::make_shared<std::packaged_task<std::shared_ptr<const WordSearch>()>>(
      [words = std::move(text)] { return std::make_shared<WordSearch>(words); });
  // Taken before the task is queued, so a query right after this call waits for the new filter.
  m_Search = build->get_future();
  Engine::current().workers().Run([build] { (*build)(); });
}

bool ForbiddenWords::HasDirtyWord(std::string_view text) const {
  return m_Search.valid() && m_Search.get()->ContainsAny(text);
}

}  // namespace orbis
