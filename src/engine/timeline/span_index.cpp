/*
 * Treats an array sorted by start as a binary tree, in which the middle of each range holds the
 * latest end within it, so that a search can pass over whole ranges.
 */
#include "engine/timeline/span_index.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace orbis {

void SpanIndex::Find(double from, double to, std::vector<size_t>& found) const {
  Search(0, m_Nodes.size(), {from, to}, found);
}

double SpanIndex::Build(size_t first, size_t last) {
  // Loses every comparison, so an empty side does not affect the maximum.
  if (first == last) return -std::numeric_limits<double>::infinity();
  const size_t middle = std::midpoint(first, last);
  Node& node = m_Nodes[middle];
  node.latestEnd = std::max({node.span.end, Build(first, middle), Build(middle + 1, last)});
  return node.latestEnd;
}

void SpanIndex::Search(size_t first, size_t last, TimeSpan wanted, std::vector<size_t>& found) const {
  while (first < last && m_Nodes[first].span.start <= wanted.end) {
    const size_t middle = std::midpoint(first, last);
    const Node& node = m_Nodes[middle];
    // Everything in this range ends too early, for example at 4 when 5 is wanted.
    if (node.latestEnd < wanted.start) return;
    Search(first, middle, wanted, found);
    if (node.span.start <= wanted.end && node.span.end >= wanted.start) found.push_back(middle);
    first = middle + 1;
  }
}

}  // namespace orbis
