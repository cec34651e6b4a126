#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/clock/timer.h"

namespace orbis {

/// The device's UTC clock, read once a frame and corrected to the server's time, and the timers that run on it.
class GameTime {
 public:
  static void Describe(TypeBuilder<GameTime>& type);

  /// The corrected clock since 1970: in whole seconds, in milliseconds, and in seconds with their fraction.
  int64_t UTCTime() const { return m_UtcTime + m_ServerTimeDiff; }
  double TotalMilliseconds() const { return m_Milliseconds + static_cast<double>(m_ServerTimeDiff) * 1000; }
  double fUTCTime() const { return m_Milliseconds / 1000 + static_cast<double>(m_ServerTimeDiff); }

  /// As last set.
  double fServerTime() const { return static_cast<double>(m_ServerTime); }
  /// Runs `Update` first.
  void SetServerTime(double seconds);

  /// Reads the device's clock and ticks the timers; from inside a timer's function it only reads the clock.
  void Update();
  void UpdateTime();

  const std::vector<std::shared_ptr<Timer>>& timers() const { return m_Timers; }
  void AddTimer(std::shared_ptr<Timer> timer);
  /// The owner's first timer, or a new one.
  std::shared_ptr<Timer> GetTimer(SceneObject& owner);
  /// Takes the owner away, so a timer that never had one runs on.
  void RemoveTimer(Timer& timer) { timer.SetTarget(nullptr); }
  void RemoveTimer(SceneObject& owner);
  void ClearTimers();

 private:
  std::shared_ptr<Timer> FindTimer(const SceneObject& owner) const;

  int64_t m_UtcTime = 0;
  int64_t m_ServerTime = 0;
  int64_t m_ServerTimeDiff = 0;
  double m_Milliseconds = 0;
  std::vector<std::shared_ptr<Timer>> m_Timers;
  std::vector<std::shared_ptr<Timer>> m_TimersCopy;
  bool m_Updating = false;
};

}  // namespace orbis
