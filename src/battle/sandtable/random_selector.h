#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/console.h"
#include "engine/scene/engine.h"

namespace orbis {

/// Picks among elements in proportion to their weights, with the engine's random source.
template <class T>
class RandomSelector {
 public:
  struct Node {
    T data;
    int weight;
  };

  int Count() const { return static_cast<int>(m_Nodes.size()); }
  int total_weight() const { return m_TotalWeight; }
  auto begin() const { return m_Nodes.begin(); }
  auto end() const { return m_Nodes.end(); }

  void Add(T data, int weight) {
    m_Nodes.push_back({std::move(data), weight});
    m_TotalWeight += weight;
  }

  /// Only the first entry with that element.
  void Remove(const T& data) {
    const auto found = std::find_if(begin(), end(), [&](const Node& node) { return node.data == data; });
    if (found != end()) Erase(found);
  }

  void Clear() { *this = {}; }
  RandomSelector Clone() const { return *this; }

  /// With nothing to pick from, it logs an error and answers a default `T`.
  T Select(bool remove) {
    int draw = Engine::current().random().Range(0, m_TotalWeight);
    const auto chosen = std::find_if(begin(), end(), [&](const Node& node) { return (draw -= node.weight) < 0; });
    if (chosen == end()) {
      Console::Error("can not select out obj");
      return {};
    }
    T data = chosen->data;
    if (remove) Erase(chosen);
    return data;
  }

 private:
  void Erase(typename std::vector<Node>::const_iterator node) {
    m_TotalWeight -= node->weight;
    m_Nodes.erase(node);
  }

  std::vector<Node> m_Nodes;
  int m_TotalWeight = 0;
};

}  // namespace orbis
