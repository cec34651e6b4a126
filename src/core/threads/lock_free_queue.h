#pragma once

#include <utility>

#include "core/threads/lock_free_link_pool.h"

namespace orbis {

/// A first-in, first-out queue from any number of threads to one. It takes no lock, and allocates only when it holds
/// more items than ever before.
template <class T>
class LockFreeQueue {
 public:
  LockFreeQueue() : m_Head(m_Trash.Create()), m_Tail(NodeLink{m_Head}) {}

  /// From any thread.
  void Enqueue(T item) {
    uint32_t node = 0;
    if (!m_Trash.Pop(node)) node = m_Trash.Create();
    SyncMethods::Store(m_Trash[node].Next, 0);
    m_Trash[node].Item = std::move(item);
    SyncMethods::Retry([&] { return Link(node); });
  }

  /// From the one consuming thread. Answers false, with a default `item`, when the queue is empty.
  bool Dequeue(T& item) {
    const uint32_t next = m_Trash[m_Head].Next.load().node;
    if (next == 0) {
      item = T();
      return false;
    }
    // The tail must not be left on a node that goes back to the pool.
    if (const NodeLink tail = m_Tail.load(); tail.node == m_Head) SyncMethods::CAS(m_Tail, tail, next);
    item = std::exchange(m_Trash[next].Item, T());
    m_Trash.Push(std::exchange(m_Head, next));
    return true;
  }

  /// From the one consuming thread.
  void Clear() {
    for (T item; Dequeue(item);) {
    }
  }

 private:
  bool Link(uint32_t node) {
    const NodeLink tail = m_Tail.load();
    std::atomic<NodeLink>& end = m_Trash[tail.node].Next;
    const NodeLink next = end.load();
    // The node may have been recycled between the two reads.
    if (tail != m_Tail.load()) return false;
    if (next.node != 0) {
      SyncMethods::CAS(m_Tail, tail, next.node);
      return false;
    }
    if (!SyncMethods::CAS(end, next, node)) return false;
    SyncMethods::CAS(m_Tail, tail, node);
    return true;
  }

  LockFreeLinkPool<T> m_Trash;
  /// A node without an item; the items are in those after it.
  alignas(64) uint32_t m_Head;
  alignas(64) std::atomic<NodeLink> m_Tail;
};

}  // namespace orbis
