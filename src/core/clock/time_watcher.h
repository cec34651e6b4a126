#pragma once

#include <vector>

namespace orbis {

/// A stack of stopwatches, for measuring how long things take.
class TimeWatcher {
 public:
  static TimeWatcher& instance();

  void Start();
  /// The whole milliseconds of the newest stopwatch, which it removes. Throws when there is none.
  double Stop();

 private:
  std::vector<double> m_StartTimes;
};

}  // namespace orbis
