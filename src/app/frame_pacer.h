#pragma once

#include <chrono>

namespace orbis {

/// Spaces frames evenly in real time.
class FramePacer {
 public:
  /// Sleeps until `period` seconds after the last frame was due, and answers the seconds since that frame began. Time
  /// that a slow frame has lost is not made up for.
  double AwaitFrame(double period);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point m_Began = Clock::now();
  Clock::time_point m_Due = m_Began;
};

}  // namespace orbis
