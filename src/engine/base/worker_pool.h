#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orbis {

/// Threads for work that must leave the main thread. One is added whenever none is idle, up to a generous limit, so a
/// job that blocks for long holds up no other.
class WorkerPool {
 public:
  /// Finishes every job first.
  ~WorkerPool();

  /// From any thread. An error of the job is reported.
  void Run(std::function<void()> job);
  void WaitUntilIdle();

 private:
  void Work();

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::deque<std::function<void()>> m_Jobs;
  std::vector<std::thread> m_Threads;
  size_t m_Busy = 0;
  bool m_Closing = false;
};

}  // namespace orbis
