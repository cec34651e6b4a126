/*
 * Walks the stack with libbacktrace, whose C callbacks get a `Walk` as their untyped pointer and
 * append one line of text at a time to it. A frame without a file name takes a second lookup, by
 * symbol.
 */
#include "core/log/stack_text.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <mutex>

namespace orbis {
namespace {

struct Walk {
  backtrace_state* program;
  int left;
  std::string text;
};

void IgnoreError(void*, const char*, int) {}

void AddSymbol(void* walk, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
  if (!symbol) symbol = "?";
  const std::unique_ptr<char, decltype(&free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), free);
  static_cast<Walk*>(walk)->text += fmt::format("{}:0\n", name ? name.get() : symbol);
}

/// Answers 1 to end the walk.
int AddFrame(void* data, uintptr_t address, const char* file, int line, const char*) {
  Walk& walk = *static_cast<Walk*>(data);
  // Counts down after the test: a limit of 2 writes two frames and stops at the third, and a
  // negative one never meets 0.
  if (walk.left-- == 0 || address == UINTPTR_MAX) return 1;
  if (file) {
    walk.text += fmt::format("{}:{}\n", file, line);
  } else {
    backtrace_syminfo(walk.program, address, AddSymbol, IgnoreError, data);
  }
  return 0;
}

}  // namespace

std::string StackText(int skip, int limit) {
  static std::mutex mutex;
  std::scoped_lock lock(mutex);
  // Created once and then kept. It is made for use without threads, so the lock must cover the
  // walk too.
  static backtrace_state* const program = backtrace_create_state(nullptr, false, IgnoreError, nullptr);
  Walk walk{program, limit};
  if (program) backtrace_full(program, skip + 1, AddFrame, IgnoreError, &walk);
  return walk.text;
}

}  // namespace orbis
