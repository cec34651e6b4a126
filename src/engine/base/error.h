#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace orbis {

/// A hard fault: it reaches a script as a Lua error, and otherwise ends the callback that met it.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// Writes an exception that nobody can handle to the console.
void Report(const std::exception& error);

/// Runs work whose failure must not cost its caller anything: reports the error and answers false.
template <class Work>
bool Guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Report(error);
    return false;
  }
}

}  // namespace orbis
