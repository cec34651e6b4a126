/*
 * Checks the hand-over of items between threads: a queue that many producers fill, the node pool
 * with its indexed free list, and a closable channel whose reader takes whole batches.
 * Single-threaded tests pin down contents and leftovers, and threaded ones pin down delivery,
 * order and wake-up.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/threads/chan.h"
#include "core/threads/lock_free_queue.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(LockFreeQueue, HoldsNothingOfAnItemThatHasLeft) {
  LockFreeQueue<std::shared_ptr<int>> queue;
  const auto shared = std::make_shared<int>(7);
  queue.Enqueue(shared);

  std::shared_ptr<int> item;
  ASSERT_TRUE(queue.Dequeue(item));
  EXPECT_EQ(item, shared);
  // A failed Dequeue also overwrites its argument. `item` still held the pointer from the call
  // before, so it must be null here for the count to fall to 1.
  EXPECT_FALSE(queue.Dequeue(item));
  EXPECT_EQ(item, nullptr);
  EXPECT_EQ(shared.use_count(), 1);
}

TEST(LockFreeLinkPool, HandsBackClearedNodesNewestFirst) {
  LockFreeLinkPool<int> pool;
  const uint32_t first = pool.Create();
  const uint32_t second = pool.Create();
  // Dirties the node so that the 0 read after Pop proves it was cleared on the way through the
  // pool.
  pool[second].Item = 5;
  pool.Push(first);
  pool.Push(second);

  uint32_t node = 0;
  ASSERT_TRUE(pool.Pop(node));
  EXPECT_EQ(node, second);
  EXPECT_EQ(pool[node].Item, 0);
  EXPECT_TRUE(pool.Pop(node));
  EXPECT_FALSE(pool.Pop(node));
}

TEST(LockFreeQueue, DeliversEachThreadsItemsOnceAndInOrder) {
  constexpr int kProducers = 4;
  constexpr int kItems = 20000;
  LockFreeQueue<std::pair<int, int>> queue;
  std::vector<std::jthread> producers;
  for (int producer = 0; producer < kProducers; ++producer) {
    producers.emplace_back([&queue, producer] {
      for (int index = 0; index < kItems; ++index) queue.Enqueue({producer, index});
    });
  }

  std::array<int, kProducers> expected{};
  std::pair<int, int> item;
  for (int received = 0; received < kProducers * kItems; ++received) {
    while (!queue.Dequeue(item)) std::this_thread::yield();
    // `expected` holds each producer's next index. If producer 2 is due 5 and {2, 6} arrives, an
    // item was lost or overtaken.
    ASSERT_EQ(item.second, expected[item.first]++);
  }
  EXPECT_FALSE(queue.Dequeue(item));
}

TEST(Chan, HandsOverEverythingQueuedUntilClosed) {
  chan<int> channel;
  EXPECT_THAT(channel.Get(), Optional(IsEmpty()));
  channel.Put(1);
  channel.Put(2);
  EXPECT_THAT(channel.Get(), Optional(ElementsAre(1, 2)));

  channel.Put(3);
  EXPECT_FALSE(channel.IsClose());
  EXPECT_THAT(channel.Close(), ElementsAre(3));
  // A Put after Close is dropped, which the empty second Close shows.
  channel.Put(4);
  EXPECT_TRUE(channel.IsClose());
  EXPECT_EQ(channel.Get(), std::nullopt);
  EXPECT_THAT(channel.Close(), IsEmpty());
}

TEST(Chan, WakesItsThreadForAnItemAndForTheEnd) {
  chan<int> channel;
  std::atomic<int> last = 0;
  std::jthread consumer([&] {
    while (const auto items = channel.Get()) {
      for (const int item : *items) last = item;
      last.notify_one();
    }
  });
  channel.Put(9);
  // Returns once the value is no longer 0, so a notification without an item does not end the
  // wait.
  last.wait(0);
  channel.Close();
  consumer.join();
  EXPECT_EQ(last, 9);
}

}  // namespace
}  // namespace orbis
