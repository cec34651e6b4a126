#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <thread>

namespace orbis {

/// Names a node of a pool. Nodes are reused, so a link counts its changes too: a thread that read it long ago cannot
/// take a node that has left and come back for one that never moved.
struct alignas(8) NodeLink {
  /// 0 for no node.
  uint32_t node = 0;
  uint32_t changes = 0;

  bool operator==(const NodeLink&) const = default;
};

struct SyncMethods {
  /// Points `location` at `newValue` if it still holds `comparand`.
  static bool CAS(std::atomic<NodeLink>& location, NodeLink comparand, uint32_t newValue) {
    return location.compare_exchange_strong(comparand, {newValue, comparand.changes + 1});
  }

  /// Points a link that no other thread may change at `newValue`.
  static void Store(std::atomic<NodeLink>& location, uint32_t newValue) {
    location.store({newValue, location.load().changes + 1}, std::memory_order_release);
  }
};

template <class T>
struct SingleLinkNode {
  std::atomic<NodeLink> Next;
  T Item{};
};

/// Owns numbered nodes and keeps the idle ones for reuse; any thread may use it. No node is freed before the pool.
template <class T>
class LockFreeLinkPool {
 public:
  using Node = SingleLinkNode<T>;

  ~LockFreeLinkPool() {
    for (auto& block : m_Blocks) delete[] block.load();
  }

  Node& operator[](uint32_t node) { return m_Blocks[BlockOf(node)].load()[node - std::bit_floor(node)]; }

  /// A node that has never been used.
  uint32_t Create() {
    const uint32_t node = ++m_Created;
    std::atomic<Node*>& block = m_Blocks[BlockOf(node)];
    if (!block.load()) {
      auto nodes = std::make_unique<Node[]>(std::bit_floor(node));
      Node* none = nullptr;
      if (block.compare_exchange_strong(none, nodes.get())) nodes.release();
    }
    return node;
  }

  /// Clears the node's item and keeps the node.
  void Push(uint32_t node) {
    Node& idle = (*this)[node];
    idle.Item = T();
    while (true) {
      const NodeLink first = m_Head.load();
      SyncMethods::Store(idle.Next, first.node);
      if (SyncMethods::CAS(m_Head, first, node)) return;
      std::this_thread::yield();
    }
  }

  /// False when no node is idle.
  bool Pop(uint32_t& node) {
    while (true) {
      const NodeLink first = m_Head.load();
      node = first.node;
      if (node == 0) return false;
      if (SyncMethods::CAS(m_Head, first, (*this)[node].Next.load().node)) return true;
      // Standing back lets the winner keep the cache line, which is faster for all than fighting over it.
      std::this_thread::yield();
    }
  }

 private:
  static size_t BlockOf(uint32_t node) { return std::bit_width(node >> 1); }

  alignas(64) std::atomic<NodeLink> m_Head;
  std::atomic<uint32_t> m_Created = 0;
  /// Block n holds the nodes from 2^n, so growing never moves a node.
  alignas(64) std::array<std::atomic<Node*>, 32> m_Blocks{};
};

}  // namespace orbis
