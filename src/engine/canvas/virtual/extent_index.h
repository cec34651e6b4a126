#pragma once

#include <vector>

namespace orbis {

/// The lengths of a long run of items along one axis, with the start of any item and the item at any distance found in
/// a time that grows with the logarithm of the count, so that a view of a million rows scrolls like one of a hundred.
class ExtentIndex {
 public:
  /// Every item takes `length` until it is measured.
  void Reset(int count, float length);
  /// Keeps the lengths of the items that remain and gives new ones the default.
  void Resize(int count);

  int count() const { return static_cast<int>(m_Lengths.size()); }
  float Length(int index) const { return m_Lengths[index]; }
  /// Lengths below `kLeast` count as `kLeast`, so that a run of empty items still fills a view in finitely many.
  void Set(int index, float length);

  /// The distance from the first item's start to this item's start; the whole length for `count()`.
  double Start(int index) const;
  double Total() const { return Start(count()); }
  /// The item that covers the distance, clamped to the items; -1 when there are none.
  int IndexAt(double distance) const;

  static constexpr float kLeast = 1;

 private:
  void Build();

  float m_Default = 0;
  std::vector<float> m_Lengths;
  /// A binary indexed tree of the lengths, counting from 1.
  std::vector<double> m_Tree;
  int m_HighBit = 0;
};

}  // namespace orbis
