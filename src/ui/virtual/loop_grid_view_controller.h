#pragma once

#include "engine/canvas/virtual/virtual_grid_view.h"
#include "ui/virtual/loop_items.h"
#include "ui/virtual/virtual_rows.h"

namespace orbis {

/// Connects a `VirtualGridView` to Lua: each item in view is a copy of the template "LoopGridItem", which Lua fills
/// with "UpdateCellByIndex"(item table, index from 1).
class LoopGridViewController : public Component, public VirtualRows {
 public:
  static void Describe(TypeBuilder<LoopGridViewController>& type);

  LoopGridViewController() : VirtualRows(static_cast<Component&>(*this)) {}

  void InitGrid(int itemCount);
  /// The count that it has already only fills the items in view again.
  void SetGridItemCount(int itemCount, bool resetPos = false);
  void SetDataTotalCount(int count) { mTotalDataCount = count; }
  /// The grid's count of items, not how many it shows.
  int GetShowItemCount();
  /// From 1; nothing for an item that is not shown.
  LuaTableRef GetGridItemByIndex(int itemIndex);
  /// From 0, unlike the list's.
  void RefreshItemByIndex(int itemIndex);
  void UpdateAllShownItem();
  /// The grid does not jump.
  void JumpToIndex(int) {}

  /// Nothing calls it; for templates that want the index with the button.
  void OnNameButtonClick(LoopGridItem& item, Button& button, int itemIndex);

  VirtualGridView* loopGridView();
  LoopGridItem* loopGridItem();
  void SetLoopGridItem(LoopGridItem* item) { m_LoopGridViewItem = item; }
  const LuaTableRef& LTable() const { return luaItemsTable(); }
  int TotalItemCount() const { return mTotalDataCount; }
  void SetTotalItemCount(int count) { mTotalDataCount = count; }

  int mTotalDataCount = 10000;
  /// Not read: the grid view knows its columns.
  int mItemCountPerRow = 3;

 private:
  VirtualItem* ItemFor(VirtualGridView& view, int index);

  Ref<VirtualGridView> m_LoopGridView;
  Ref<LoopGridItem> m_LoopGridViewItem;
};

}  // namespace orbis
