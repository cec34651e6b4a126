/*
 * Writes lines to the standard streams and passes them to listeners, under one lock for the whole
 * process. The two switches are atomic, so they are set without the lock.
 */
#include "engine/base/console.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/scoped_value.h"

namespace orbis {
namespace {

struct State {
  std::atomic<bool> enabled = true;
  std::atomic<bool> echo = true;
  // Recursive, since a listener may write, subscribe or unsubscribe while Write holds it.
  std::recursive_mutex mutex;
  std::vector<std::shared_ptr<Console::Listener>> listeners;
  bool notifying = false;
};

State& Shared() {
  static State state;
  return state;
}

}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
  State& state = Shared();
  if (!state.enabled) return;
  std::scoped_lock lock(state.mutex);
  if (state.echo) {
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
  }
  // The lock is held throughout, so this is true only for a line written from inside a listener.
  if (state.notifying) return;
  ScopedValue notifying(state.notifying, true);
  // Works on a copy, so a listener may change the list meanwhile. One that throws is reported by a
  // nested Write, and the others still hear the line.
  for (const auto& listener : std::vector(state.listeners)) Guarded([&] { (*listener)(level, text); });
}

void Console::SetEnabled(bool enabled) { Shared().enabled = enabled; }
void Console::SetEcho(bool echo) { Shared().echo = echo; }

Console::Subscription Console::Subscribe(Listener listener) {
  auto entry = std::make_shared<Listener>(std::move(listener));
  std::scoped_lock lock(Shared().mutex);
  Shared().listeners.push_back(entry);
  // The pointer is only a handle: its deleter takes the listener off the list when the last copy
  // goes.
  return {entry.get(), [entry](void*) {
            std::scoped_lock lock(Shared().mutex);
            std::erase(Shared().listeners, entry);
          }};
}

}  // namespace orbis
