#pragma once

namespace orbis {

/// Averages the frame rate over windows of real time, so that the figure holds still long enough to be read.
class FpsCounter {
 public:
  static constexpr double kWindowSeconds = 0.25;

  /// Counts one frame that took so long.
  void Update(double seconds) {
    ++m_Frames;
    m_Elapsed += seconds;
    if (m_Elapsed < kWindowSeconds) return;
    m_Fps = m_Frames / m_Elapsed;
    m_Frames = 0;
    m_Elapsed = 0;
  }

  /// Of the last whole window; 0 before the first.
  double fps() const { return m_Fps; }

 private:
  int m_Frames = 0;
  double m_Elapsed = 0;
  double m_Fps = 0;
};

}  // namespace orbis
