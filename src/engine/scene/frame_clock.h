#pragma once

#include <chrono>
#include <cstdint>

namespace orbis {

template <class T>
class TypeBuilder;

/// The device's clocks, readable from any thread. Tests put one in its place that moves with the frames.
class SystemClock {
 public:
  virtual ~SystemClock() = default;

  virtual std::chrono::system_clock::time_point UtcNow() const { return std::chrono::system_clock::now(); }
  /// Seconds from some fixed moment; never jumps.
  virtual double MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

/// The game's time, in seconds. It moves once a frame.
class FrameClock {
 public:
  static void Describe(TypeBuilder<FrameClock>& type);

  static constexpr double kFixedStep = 0.02;
  /// After a stall, scaled time moves no further than this in one frame.
  static constexpr double kLongestStep = 1.0 / 3;

  explicit FrameClock(const SystemClock& system) : m_System(system), m_StartedAt(system.MonotonicSeconds()) {}

  /// Scaled; the fixed step while one is running.
  float deltaTime() const { return static_cast<float>(m_InFixedStep ? kFixedStep : m_Delta); }
  float unscaledDeltaTime() const { return static_cast<float>(m_UnscaledDelta); }
  float fixedDeltaTime() const { return kFixedStep; }
  double time() const { return m_Time; }
  double unscaledTime() const { return m_UnscaledTime; }
  /// 0 before the first frame.
  int64_t frameCount() const { return m_FrameCount; }
  /// Read from the device at each call.
  double realtimeSinceStartup() const { return m_System.MonotonicSeconds() - m_StartedAt; }

  float timeScale() const { return m_TimeScale; }
  /// Counts from the next frame; kept within 0..100.
  void SetTimeScale(float scale);

 private:
  friend class Engine;

  void Advance(double seconds);
  /// Enters the next fixed step that is due, or leaves the last one and answers false.
  bool NextFixedStep();

  const SystemClock& m_System;
  double m_StartedAt;
  double m_Time = 0;
  double m_UnscaledTime = 0;
  double m_Delta = 0;
  double m_UnscaledDelta = 0;
  int64_t m_FrameCount = 0;
  int64_t m_FixedSteps = 0;
  float m_TimeScale = 1;
  bool m_InFixedStep = false;
};

/// The running engine's clock.
FrameClock& Time();

}  // namespace orbis
