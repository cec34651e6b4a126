#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace orbis {

/// SIGINT and SIGTERM. The first asks the frames to end; if one does not, its scripts are stopped, and if they cannot
/// be, the process ends within 2 seconds with the log written out. A second signal ends the process at once.
class Interruption {
 public:
  Interruption();
  Interruption(const Interruption&) = delete;
  Interruption& operator=(const Interruption&) = delete;
  ~Interruption();

  bool requested() const;
  /// Main thread: no frame runs any more, so the scripts may finish in peace.
  void FramesEnded();

 private:
  void Watch();

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  bool m_FramesEnded = false;
  bool m_Stopping = false;
  std::thread m_Thread;
};

}  // namespace orbis
