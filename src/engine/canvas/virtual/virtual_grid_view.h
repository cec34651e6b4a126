#pragma once

#include <functional>

#include "engine/canvas/virtual/virtual_view.h"

namespace orbis {

/// A virtual view of items of one size in rows and columns, filled row by row from the top left and scrolled up and
/// down.
class VirtualGridView : public VirtualView {
 public:
  static void Describe(TypeBuilder<VirtualGridView>& type);

  bool vertical() const override { return true; }

  /// Answers the item for the index, made with `NewListViewItem`, or null to leave that cell empty.
  using Provider = std::function<VirtualItem*(VirtualGridView& view, int index, int row, int column)>;

  void InitGridView(int count, Provider provider);
  VirtualItem* NewListViewItem(std::string_view templateName) { return TakeItem(templateName); }
  /// Gives every item back to the pool; the next layout asks for those in view again.
  void RecycleAllItem() { RefreshAllShownItem(); }
  void SetListItemCount(int count, bool resetPos = true);
  /// Scrolls at once so that the item's row starts `offset` units below the view's top, as far as the content allows.
  void MovePanelToItemIndex(int index, float offset);

  /// The columns of a row, at least 1.
  int columnCount() const;

  /// Of one item; (0, 0) takes the size of the first template.
  Vector2 itemSize;
  /// Between items, across and down.
  Vector2 itemSpacing;
  /// Around the items: left, bottom, right, top.
  Vector4 padding;
  /// 0 fits as many columns as the view's width has room for.
  int fixedColumnCount = 0;
  /// How far below and above the view rows are kept ready.
  float reserve = 100;

 protected:
  double TotalLength() const override;
  std::pair<int, int> VisibleRange() const override;
  VirtualItem* Provide(int index) override;
  void Place(VirtualItem& item, int index) const override;
  void OnDestroy() override;

 private:
  /// A cell and its spacing; at least 1 unit, so that cells of no size still fill a view in finitely many.
  Vector2 stride() const;
  Vector2 cellSize() const;
  int rowCount() const;

  Provider m_Provider;
};

}  // namespace orbis
