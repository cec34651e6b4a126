#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace orbis {

struct TimeSpan {
  double start = 0;
  double end = 0;

  double length() const { return end - start; }
  /// The end belongs to it only where the timeline ends too, so that a timeline which stays there shows its last frame.
  bool Covers(double time, double timelineEnd) const { return start <= time && (time < end || end >= timelineEnd); }
};

/// Finds the stretches of time that touch a given one, at a cost that grows with what it finds and hardly with the
/// rest.
class SpanIndex {
 public:
  /// Puts the items in order of their starts, keeping that of equal ones, and indexes them so.
  template <class Item, class SpanOf>
  static SpanIndex Sorting(std::vector<Item>& items, SpanOf spanOf) {
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
      return std::invoke(spanOf, a).start < std::invoke(spanOf, b).start;
    });
    SpanIndex index;
    for (const Item& item : items) index.m_Nodes.push_back({std::invoke(spanOf, item)});
    index.Build(0, items.size());
    return index;
  }

  /// Appends, in order, the positions of the spans that share an instant with `from`..`to`, ends included.
  void Find(double from, double to, std::vector<size_t>& found) const;

 private:
  struct Node {
    TimeSpan span;
    /// The latest end in the part of the array of which this node is the middle.
    double latestEnd = 0;
  };

  double Build(size_t first, size_t last);
  void Search(size_t first, size_t last, TimeSpan wanted, std::vector<size_t>& found) const;

  std::vector<Node> m_Nodes;
};

}  // namespace orbis
