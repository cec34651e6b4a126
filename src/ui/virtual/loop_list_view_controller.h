#pragma once

#include "engine/canvas/virtual/virtual_list_view.h"
#include "ui/virtual/loop_items.h"
#include "ui/virtual/virtual_rows.h"

namespace orbis {

/// One page dot of a page list: the dot and its two looks.
struct DotElem {
  Ref<SceneObject> mDotElemRoot;
  Ref<SceneObject> mDotSmall;
  Ref<SceneObject> mDotBig;
};

/// Connects a `VirtualListView` to Lua in one of three modes: a list whose rows Lua fills, a grid of several items a
/// row, or pages with dots. Lua fills each item with "UpdateCellByIndex"(item table, index from 1) and may choose a
/// template for an index with "GetCellName"(index from 1).
class LoopListViewController : public Component, public VirtualRows {
 public:
  static void Describe(TypeBuilder<LoopListViewController>& type);

  LoopListViewController();

  void InitList(int count);
  void InitGrid(int itemCount);
  void InitPage(int count);
  void SetListItemCount(int count, bool resetPos = false);
  void SetGridItemCount(int itemCount);
  void SetDataTotalCount(int count) { mTotalDataCount = count; }
  int GetShowItemCount();
  /// Both count from 1, and answer nothing for an item that is not shown.
  LuaTableRef GetItemByIndex(int index);
  LuaTableRef GetGridItemByIndex(int itemIndex);
  /// From 1.
  void RefreshItemByIndex(int itemIndex);
  void UpdateAllShownItem();
  void UpdateItemSizeAtIndex(int index);
  void JumpToIndex(int itemIndex);

  // Pages, counted from 0.
  void GotoPageIndex(int index);
  int GetCurSnapNearstItemIndex();
  void JumpToNextPage();
  void JumpToLastPage();
  /// One page toward the dot, not all the way.
  void OnDotClicked(int index);
  const std::vector<DotElem>& dots() const { return mDotElemList; }

  /// Nothing calls it; for templates that want the index with the button.
  void OnNameButtonClick(LoopListViewItem& item, Button& button, int itemIndex);

  VirtualListView* loopListView();
  LoopListViewItem* loopListViewItem();
  void SetLoopListViewItem(LoopListViewItem* item) { m_LoopListViewItem = item; }
  RectTransform* rectTransform();
  void SetRectTransform(RectTransform* rect) { m_Rect = rect; }
  const LuaTableRef& LTable() const { return luaItemsTable(); }
  int TotalItemCount() const { return mTotalDataCount; }
  void SetTotalItemCount(int count) { mTotalDataCount = count; }

  /// The template name for an index from 0, which it also keeps in `prefabName`.
  std::string GetPrefabName(int index);

  VirtualListInitParam mLoopListViewInitParam;
  int mTotalDataCount = 10000;
  int mItemCountPerRow = 3;
  std::string GetNameCall = "GetCellName";
  std::string prefabName = "LoopListItem";
  std::string UpdateCellCallName = "UpdateCellByIndex";
  LoopListType m_LoopListType = LoopListType::ListView;
  Ref<Transform> DotItem;
  Ref<Transform> DotRoot;

 private:
  void OnDestroy() override;

  VirtualItem* ListItemFor(VirtualListView& view, int index);
  VirtualItem* GridRowFor(VirtualListView& view, int row);
  VirtualItem* PageFor(VirtualListView& view, int index);
  void CellForIndex(LoopListViewItem& item, int index) { Fill(item, UpdateCellCallName, index, false); }
  int gridRowCount() const;
  VirtualListView::Provider ProviderOfMode();
  void SnapTo(int index);

  void InitDots();
  void AddDotItem();
  void UpdateAllDots();
  void OnPageEndDrag();

  Ref<VirtualListView> m_LoopListView;
  Ref<LoopListViewItem> m_LoopListViewItem;
  Ref<RectTransform> m_Rect;
  bool m_Init = false;
  LuaFunctionRef getNameFunction;
  std::vector<DotElem> mDotElemList;
};

}  // namespace orbis
