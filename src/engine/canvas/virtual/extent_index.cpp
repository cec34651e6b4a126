/*
 * Keeps item lengths twice: plainly in m_Lengths and as partial sums in m_Tree, where Start adds
 * up a prefix and IndexAt searches by distance. Reset and Resize rebuild the tree in linear time,
 * while Set updates only the sums that contain the item.
 */
#include "engine/canvas/virtual/extent_index.h"

#include <algorithm>
#include <bit>

namespace orbis {

void ExtentIndex::Reset(int count, float length) {
  m_Default = std::max(length, kLeast);
  m_Lengths.assign(std::max(count, 0), m_Default);
  Build();
}

void ExtentIndex::Resize(int count) {
  m_Lengths.resize(std::max(count, 0), m_Default);
  Build();
}

void ExtentIndex::Build() {
  const size_t n = m_Lengths.size();
  m_Tree.assign(n + 1, 0);
  for (size_t i = 1; i <= n; ++i) {
    m_Tree[i] += m_Lengths[i - 1];
    // i & (~i + 1) is the lowest set bit of i, so each finished sum is passed on to the next node
    // that contains it: 1 to 2, 2 to 4, 3 to 4.
    if (const size_t up = i + (i & (~i + 1)); up <= n) m_Tree[up] += m_Tree[i];
  }
  m_HighBit = n ? static_cast<int>(std::bit_floor(n)) : 0;
}

void ExtentIndex::Set(int index, float length) {
  length = std::max(length, kLeast);
  const double change = static_cast<double>(length) - m_Lengths[index];
  if (change == 0) return;
  m_Lengths[index] = length;
  // The index must be within the count, as it is not checked; only Start and IndexAt clamp.
  for (size_t i = index + 1; i < m_Tree.size(); i += i & (~i + 1)) m_Tree[i] += change;
}

double ExtentIndex::Start(int index) const {
  double sum = 0;
  for (int i = std::clamp(index, 0, count()); i > 0; i &= i - 1) sum += m_Tree[i];
  return sum;
}

int ExtentIndex::IndexAt(double distance) const {
  if (m_Lengths.empty()) return -1;
  // Walks down the tree to the last item whose start is not beyond the distance.
  int at = 0;
  // For lengths 10, 20, 30 and distance 35, step 2 passes the sum 30 and leaves 5; step 1 finds 30
  // > 5 and stops at index 2. At distance 60 the walk reaches 3, which the clamp turns back into
  // 2.
  for (int step = m_HighBit; step > 0; step >>= 1) {
    if (at + step <= count() && m_Tree[at + step] <= distance) {
      at += step;
      distance -= m_Tree[at];
    }
  }
  return std::clamp(at, 0, count() - 1);
}

}  // namespace orbis
