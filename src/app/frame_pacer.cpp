/*
 * Keeps a running due time, so that small oversleeps do not add up.
 */
#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace orbis {

double FramePacer::AwaitFrame(double period) {
  using Seconds = std::chrono::duration<double>;
  // With a period of 10 ms, a frame due at 100 but finished at 130 makes the next due at 130, not
  // 110.
  m_Due = std::max(m_Due + std::chrono::duration_cast<Clock::duration>(Seconds(period)), Clock::now());
  std::this_thread::sleep_until(m_Due);
  const Clock::time_point now = Clock::now();
  return Seconds(now - std::exchange(m_Began, now)).count();
}

}  // namespace orbis
