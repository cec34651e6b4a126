#pragma once

#include "engine/canvas/controls/scroller.h"

namespace orbis {

/// Hands out the cell objects of a `RecyclingScrollView` and takes them back. The base has none to give.
class CellPool : public Component {
 public:
  /// Null when it has no cell to give.
  virtual SceneObject* GetObject() { return nullptr; }
  virtual void ReturnObject([[maybe_unused]] Transform& cell) {}
};

/// A scroll view over a long list of data that keeps only the cells that cover its viewport. Cells that scroll out go
/// back to `cellPool`, and cells for the data that scrolls in come from it. The content holds exactly the shown cells,
/// in data order from its start edge, so its size follows them; lines of `cellsPerLine` cells run along the axis.
class RecyclingScrollView : public Scroller {
 public:
  static void Describe(TypeBuilder<RecyclingScrollView>& type);

  Ref<CellPool> cellPool;
  /// How many data entries there are.
  int totalCount = 0;
  /// Added to each line's size along the axis.
  float spacing = 0;
  /// How far the content may reach beyond the view before cells go back to the pool. It never counts less than the
  /// largest line, so that a line that goes back never leaves a gap that would fetch it again.
  float threshold = 100;
  /// Which way the cells run from the content's start edge along the axis: -1 down or left, +1 up or right.
  int directionSign = -1;

  /// The shown data entries are `itemTypeStart` up to, not including, `itemTypeEnd`, counting from 0.
  int itemTypeStart() const { return m_Start; }
  int itemTypeEnd() const { return m_End; }

  /// Returns every cell and fills the view anew from that entry, with the content at its start position.
  void RefillCells(int startIndex = 0);
  /// The same, with the last entries shown and the content's end at the view's end.
  void RefillCellsFromEnd();
  /// Shows that entry first, or the last entries when it lies too near the end to fill the view.
  void ScrollToCell(int index);
  /// Fills the shown cells again from their entries, where they are.
  void RefreshCells();
  /// Returns every cell; the content keeps its place.
  void ClearCells();

  /// With the content's anchored position, late in each frame in which it has moved or a size has changed.
  Event<Vector2> onValueChanged;

 protected:
  /// A line's size along the axis, given its first cell: the spacing and the larger of its preferred and its own size.
  virtual float GetSize(RectTransform& item);
  /// The axis part of a vector.
  virtual float GetDimension(Vector2 vector) const { return vertical ? vector.y : vector.x; }
  /// A vector along the axis.
  virtual Vector2 GetVector(float value) const { return vertical ? Vector2(0, value) : Vector2(value, 0); }
  /// Adds and returns cells at both ends so that the content covers the view, in the view's space. True when it changed
  /// anything.
  virtual bool UpdateItems(const Bounds& viewBounds, const Bounds& contentBounds);
  /// A cell has come from the pool and been put under the content for that entry. It may refill the view or destroy
  /// it; the fill stops then.
  virtual void OnInstantiateItem([[maybe_unused]] SceneObject& cell, [[maybe_unused]] int itemIdx) {}

  /// Each answers the size that the content gained or lost along the axis, 0 when nothing changed.
  float NewItemAtStart();
  float NewItemAtEnd();
  float DeleteItemAtStart();
  float DeleteItemAtEnd();

  /// Lets go of the shown cells without returning them, for a pool that has taken them back by itself. The next fill
  /// starts at the first entry that was shown.
  void ForgetCells();

  /// Cells in a line; 1 unless the content's layout lines them up otherwise.
  int cellsPerLine() const { return m_PerLine; }
  void SetCellsPerLine(int count) { m_PerLine = std::max(count, 1); }

  void Awake() override;
  void AfterMotion(Vector2 offset, bool changed) override;
  Bounds EdgeBounds() const override;

 private:
  /// Coordinates along the axis that grow from the content's end towards its start.
  /// A script may set `directionSign` to any number; only its sign counts.
  float sign() const { return directionSign < 0 ? -1.0f : 1.0f; }
  float Along(Vector3 point) const { return -sign() * GetDimension(point); }
  float viewLength() const { return std::abs(GetDimension(viewRect().rect().size())); }
  /// Null when the pool gave nothing or the fill was cut short.
  RectTransform* TakeCell(int itemIdx);
  void ReturnCell(RectTransform& cell);
  /// Puts the cells at their places and gives the content their length.
  void PlaceCells();
  void SetContentPosition(float along);
  bool fillGoesOn(int fill) const { return alive() && fill == m_Fill; }

  std::vector<Ref<RectTransform>> m_Cells;
  /// The size of each shown line, first line first.
  std::vector<float> m_LineSizes;
  int m_Start = 0;
  int m_End = 0;
  int m_PerLine = 1;
  float m_LargestLine = 0;
  /// Counts refills, so that one that is started from a cell's handler ends the fill that called it.
  int m_Fill = 0;
};

}  // namespace orbis
