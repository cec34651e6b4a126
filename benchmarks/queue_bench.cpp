/*
 * Compares the lock-free queue with a mutex-guarded deque when four threads fill it and the
 * benchmark's thread empties it. A second claim checks that a queue which has been filled and
 * cleared once allocates nothing when that is repeated.
 */
#include <deque>
#include <mutex>
#include <thread>

#include "core/threads/lock_free_queue.h"
#include "harness/bench.h"

namespace orbis {
namespace {

constexpr int kProducers = 4;
constexpr int kItemsEach = 100'000;

class LockedDeque {
 public:
  void Enqueue(int item) {
    std::scoped_lock lock(m_Mutex);
    m_Items.push_back(item);
  }

  bool Dequeue(int& item) {
    std::scoped_lock lock(m_Mutex);
    if (m_Items.empty()) return false;
    item = m_Items.front();
    m_Items.pop_front();
    return true;
  }

 private:
  std::mutex m_Mutex;
  std::deque<int> m_Items;
};

template <class Queue>
void HandOver(benchmark::State& state) {
  Queue queue;
  for (auto _ : state) {
    // Leaving the iteration's scope joins these threads, so their start and end are part of the
    // time for both queues.
    std::array<std::jthread, kProducers> producers;
    for (std::jthread& producer : producers) {
      producer = std::jthread([&queue] {
        for (int item = 0; item < kItemsEach; ++item) queue.Enqueue(item);
      });
    }
    // Counts items instead of looking at their values, since those of four producers arrive
    // interleaved; it stops at 400,000.
    for (int item = 0, received = 0; received < kProducers * kItemsEach; ++received) {
      while (!queue.Dequeue(item)) std::this_thread::yield();
    }
  }
}

void WarmQueue(benchmark::State& state) {
  LockFreeQueue<int> queue;
  const auto fillAndDrain = [&queue] {
    for (int item = 0; item < 1000; ++item) queue.Enqueue(item);
    queue.Clear();
  };
  // The first fill may allocate, so it comes before the check.
  fillAndDrain();
  const NoAllocation check(state);
  for (auto _ : state) fillAndDrain();
}

const Benchmark kHandOver({.name = "LockFreeQueue, 4 producers / mutex and deque",
                           .ours = HandOver<LockFreeQueue<int>>,
                           .baseline = HandOver<LockedDeque>,
                           .atMost = 1,
                           .realTime = true});
const Benchmark kWarm({.name = "LockFreeQueue, 1,000 items once warm", .ours = WarmQueue});

}  // namespace
}  // namespace orbis
