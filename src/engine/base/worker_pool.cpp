/*
 * Runs queued jobs on threads that start as work demands and stay until the pool goes, with one
 * condition variable for both idle workers and WaitUntilIdle, hence the wake-ups for all.
 */
#include "engine/base/worker_pool.h"

#include "engine/base/error.h"

namespace orbis {
namespace {

constexpr size_t kMostThreads = 16;

}  // namespace

WorkerPool::~WorkerPool() {
  WaitUntilIdle();
  {
    std::scoped_lock lock(m_Mutex);
    m_Closing = true;
  }
  m_Changed.notify_all();
  for (std::thread& thread : m_Threads) thread.join();
}

void WorkerPool::Run(std::function<void()> job) {
  std::scoped_lock lock(m_Mutex);
  m_Jobs.push_back(std::move(job));
  // With 2 jobs running on 2 threads, a new one makes 3 pieces of work, so a third thread starts.
  if (m_Threads.size() < std::min(m_Busy + m_Jobs.size(), kMostThreads)) m_Threads.emplace_back([this] { Work(); });
  m_Changed.notify_all();
}

void WorkerPool::WaitUntilIdle() {
  std::unique_lock lock(m_Mutex);
  m_Changed.wait(lock, [this] { return m_Jobs.empty() && m_Busy == 0; });
}

void WorkerPool::Work() {
  std::unique_lock lock(m_Mutex);
  while (true) {
    m_Changed.wait(lock, [this] { return m_Closing || !m_Jobs.empty(); });
    if (m_Jobs.empty()) return;
    std::function<void()> job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    ++m_Busy;
    lock.unlock();
    Guarded(job);
    // The captures go while the job still counts as busy and the lock is free, so WaitUntilIdle
    // returns after they are gone and their destructors may call Run.
    job = nullptr;
    lock.lock();
    --m_Busy;
    m_Changed.notify_all();
  }
}

}  // namespace orbis
