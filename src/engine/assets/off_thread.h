#pragma once

#include <optional>
#include <string>

#include "engine/scene/engine.h"

namespace orbis {

/// Runs `work` on a worker, and at the start of a later frame `then(result, error)` on the main thread. If the work
/// threw, the result is empty and the error is its text.
template <class Work, class Then>
void RunOffThread(Work work, Then then) {
  Engine& engine = Engine::current();
  engine.workers().Run([&engine, work = std::move(work), then = std::move(then)]() mutable {
    std::optional<decltype(work())> result;
    std::string error;
    try {
      result = work();
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    // `then` is moved on, since what it holds may only be let go of on the main thread.
    engine.Post(
        [then = std::move(then), result = std::move(result), error]() mutable { then(std::move(result), error); });
  });
}

}  // namespace orbis
