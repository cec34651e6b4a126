/*
 * Measures each frame from a second thread. The main thread notes when a frame begins and clears
 * that at its end, and the watching thread polls the note and reports a frame that is over the
 * threshold. `m_Mutex` guards what the two share, and a report is made without it.
 */
#include "core/lua/frame_watchdog.h"

#include <fmt/format.h>

#include <memory>

#include "core/lua/script_watch.h"
#include "engine/base/console.h"

namespace orbis {
namespace {

using namespace std::chrono_literals;

/// Lua takes far less than this to reach its next hook, unless it runs compiled code, which never does.
constexpr auto kTracebackPatience = 200ms;

}  // namespace

// The thread starts in the last initializer and `m_Thread` is the last member, so all that `Watch`
// reads exists before it runs.
FrameWatchdog::FrameWatchdog(Clock::duration threshold, std::function<Clock::time_point()> now)
    : m_Threshold(threshold), m_Now(std::move(now)), m_Thread([this] { Watch(); }) {}

FrameWatchdog::~FrameWatchdog() {
  {
    const std::scoped_lock lock(m_Mutex);
    m_Stopping = true;
  }
  m_Wake.notify_all();
  // Waits for a report that is under way, which still uses this object's thread.
  m_Thread.join();
}

void FrameWatchdog::FrameBegan() {
  const std::scoped_lock lock(m_Mutex);
  m_FrameBegan = m_Now();
  // The first frame is number 1, which sets it apart from the 0 in `m_Reported` that stands for no
  // report yet.
  ++m_Frame;
}

void FrameWatchdog::FrameEnded() {
  {
    const std::scoped_lock lock(m_Mutex);
    m_FrameBegan.reset();
  }
  // A traceback taken after this would show where a later frame is.
  ScriptWatch::CancelTraceback();
  m_Wake.notify_all();
}

void FrameWatchdog::Watch() {
  // Often enough to report within a tenth of the threshold.
  const auto poll = std::clamp<Clock::duration>(m_Threshold / 10, 1ms, 250ms);
  std::unique_lock lock(m_Mutex);
  while (!m_Stopping) {
    // For a threshold of 5 s a tenth is 500 ms, which the clamp cuts to 250 ms. A wake-up by
    // itself means nothing, so the state is looked at afresh each time.
    m_Wake.wait_for(lock, poll);
    if (m_Stopping || !m_FrameBegan || m_Reported == m_Frame) continue;
    const Clock::duration ran = m_Now() - *m_FrameBegan;
    if (ran <= m_Threshold) continue;
    m_Reported = m_Frame;
    // The main thread needs this lock to begin or end a frame, and would otherwise stall for as
    // long as the report takes. The frame is marked as reported before that.
    lock.unlock();
    Report(ran);
    lock.lock();
  }
}

void FrameWatchdog::Report(Clock::duration ran) {
  const std::string running = ScriptWatch::Describe();
  struct Traceback {
    std::mutex mutex;
    std::condition_variable given;
    std::optional<std::string> text;
  };
  // Shared with the callback, which may still run after the wait below has given up and this
  // method has returned.
  const auto traceback = std::make_shared<Traceback>();
  ScriptWatch::RequestTraceback([traceback](const std::string& text) {
    {
      const std::scoped_lock lock(traceback->mutex);
      traceback->text = text;
    }
    traceback->given.notify_all();
  });
  std::unique_lock lock(traceback->mutex);
  // The condition also covers an answer that came before the wait began.
  traceback->given.wait_for(lock, kTracebackPatience, [&] { return traceback->text.has_value(); });
  if (!traceback->text) ScriptWatch::CancelTraceback();

  const double seconds = std::chrono::duration<double>(ran).count();
  const std::string what = running.empty() ? "outside the scripts" : "in " + running;
  Console::Error(traceback->text
                     ? fmt::format("The frame has run for {:.3g} s, {}:\n{}", seconds, what, *traceback->text)
                     : fmt::format("The frame has run for {:.3g} s, {}. Lua gives no traceback, as it runs compiled "
                                   "code, which takes no hooks, or no script at all.",
                                   seconds, what));
}

}  // namespace orbis
