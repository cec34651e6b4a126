#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace orbis {

/// Writes an error to the console, once a frame, for a frame that has run longer than `threshold`: with what the
/// scripts were running, and their traceback where Lua can give one. It watches from a thread of its own.
class FrameWatchdog {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameWatchdog(Clock::duration threshold = std::chrono::seconds(5),
                         std::function<Clock::time_point()> now = Clock::now);
  FrameWatchdog(const FrameWatchdog&) = delete;
  FrameWatchdog& operator=(const FrameWatchdog&) = delete;
  ~FrameWatchdog();

  /// Main thread, around each frame.
  void FrameBegan();
  void FrameEnded();

 private:
  void Watch();
  void Report(Clock::duration ran);

  const Clock::duration m_Threshold;
  const std::function<Clock::time_point()> m_Now;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  std::optional<Clock::time_point> m_FrameBegan;
  uint64_t m_Frame = 0;
  uint64_t m_Reported = 0;
  bool m_Stopping = false;
  std::thread m_Thread;
};

}  // namespace orbis
