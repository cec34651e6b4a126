#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <chrono>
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

  /// Repeats an attempt that fails only when another thread succeeded. The loser stands back for a moment:
  /// threads that take turns at a cache line get several times more done than threads that fight over it.
  template <class Attempt>
  static void Retry(Attempt attempt) {
    while (!attempt()) std::this_thread::sleep_for(std::chrono::microseconds(1));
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
    SyncMethods::Retry([&] {
      const NodeLink first = m_Head.load();
      SyncMethods::Store(idle.Next, first.node);
      return SyncMethods::CAS(m_Head, first, node);
    });
  }

  /// False when no node is idle.
  bool Pop(uint32_t& node) {
    SyncMethods::Retry([&] {
      const NodeLink first = m_Head.load();
      node = first.node;
      return node == 0 || SyncMethods::CAS(m_Head, first, (*this)[node].Next.load().node);
    });
    return node != 0;
  }

 private:
  static size_t BlockOf(uint32_t node) { return std::bit_width(node >> 1); }

  alignas(64) std::atomic<NodeLink> m_Head;
  std::atomic<uint32_t> m_Created = 0;
  /// Block n holds the nodes from 2^n, so growing never moves a node.
  alignas(64) std::array<std::atomic<Node*>, 32> m_Blocks{};
};

}  // namespace orbis
