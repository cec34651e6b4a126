/*
 * Runs a vertical list whose pooled cells are filled by a Lua callback. InitItem stores the
 * callback and RefreshItem sets the count and refills from the first entry; for a cell that comes
 * to show an entry, OnInstantiateItem lists it, prepares its item table and calls Lua.
 * ScrollCellReturn undoes the listing when the cell goes back. Entries count from 0 here and from
 * 1 in the Lua table.
 */
#include "ui/lists/loop_scroll_controller.h"

#include "engine/base/console.h"
#include "engine/canvas/layout/grid_layout_group.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"
#include "ui/lists/loop_scroll_pool.h"

namespace orbis {

void LoopScrollItem::Describe(TypeBuilder<LoopScrollItem>& type) {
  type.Property("isPooled", &LoopScrollItem::isPooled)
      .Property("parentScroll", &LoopScrollItem::parentScroll)
      .Property("itemIdx", &LoopScrollItem::itemIdx)
      .Method("ScrollCellReturn", &LoopScrollItem::ScrollCellReturn);
}

LoopScrollController* LoopScrollItem::parentScroll() const {
  return dynamic_cast<LoopScrollController*>(controller().get());
}

void LoopScrollItem::ScrollCellReturn() {
  // A listed cell must keep its index, because OnInstantiateItem places new cells by comparing
  // indexes. So the cell leaves the list before its index is cleared.
  if (LoopScrollController* list = parentScroll()) list->Forget(*this);
  m_ItemIdx = -1;
}

void LoopScrollController::Describe(TypeBuilder<LoopScrollController>& type) {
  type.Property("uibase", &LoopScrollController::uibase)
      .Method("InitItem", &LoopScrollController::InitItem)
      .Method("RefreshItem", &LoopScrollController::RefreshItem)
      .Method("RemoveItem", &LoopScrollController::RemoveItem)
      .Method("ClearItems", &LoopScrollController::ClearItems)
      .Defaults(false)
      .Method("MoveIndex", &LoopScrollController::MoveIndex)
      .Method("MoveToHeadTwo", &LoopScrollController::MoveToHeadTwo)
      .Method("GetItemCount", &LoopScrollController::GetItemCount)
      .Method("GetItemIndex", &LoopScrollController::GetItemIndex)
      .Method("GetItemByIndex", &LoopScrollController::GetItemByIndex)
      .Method("PlaySound", &LoopScrollController::PlaySound)
      .Method("PlayAudioClip", &LoopScrollController::PlayAudioClip)
      .Method("OnEndDrag", [](const LoopScrollController& list) { list.ScrollingRows::OnEndDrag(); })
      .Method("OnValueChange", &LoopScrollController::OnValueChange);
}

void LoopScrollController::SetData(const LuaTableRef& table) {
  RowHost::SetData(table);
  table.Set("scrollrect", Ref<Component>(static_cast<Component&>(*this)));
}

void LoopScrollController::InitItem(int count, const LuaFunctionRef& callback) {
  // Stored before the refresh, so that cells filled by it already go to the new callback.
  p_itemCreatedCall = callback;
  RefreshItem(count);
}

void LoopScrollController::RefreshItem(int count) {
  // A negative count becomes 0, so RemoveItem at a count of 0 does not take it to -1.
  totalCount = std::max(count, 0);
  RefillCells(0);
}

void LoopScrollController::RemoveItem(LoopScrollItem& cell) {
  if (Unlist(cell)) DropItemTable(cell);
  if (LoopScrollItemPoolManager* cells = pool()) cells->ReturnObjectToPool(cell.object());
  cell.m_ItemIdx = -1;
  RefreshItem(totalCount - 1);
}

void LoopScrollController::ClearItems(bool resetOffset) {
  LoopScrollItemPoolManager* cells = pool();
  // This class lists only LoopScrollItem cells, which is what the static_cast below relies on.
  for (ListRow* cell : ForgetRows()) {
    if (cells) cells->ReturnObjectToPool(cell->object());
    static_cast<LoopScrollItem*>(cell)->m_ItemIdx = -1;
  }
  // Whatever the view still shows went back with the list: it starts again from its first entry when it next fills.
  ForgetCells();
  if (resetOffset && content) content->SetAnchoredPosition3D({});
}

void LoopScrollController::MoveIndex(int index) { MoveTo(index, false); }

void LoopScrollController::MoveToHeadTwo(int index) { MoveTo(index, true); }

void LoopScrollController::MoveTo(int index, bool headTwo) {
  if (content) MoveToRow(*content, viewRect(), index, headTwo);
}

LuaTableRef LoopScrollController::GetItemByIndex(int index) const {
  return index >= GetItemCount() ? nullptr : RowSequence::GetItemByIndex(index);
}

float LoopScrollController::GetSize(RectTransform& item) {
  // In a grid the height comes from the layout and not from the item: a cell height of 80 with a
  // spacing of 10 gives 90 for every item.
  if (const auto* grid = content ? content->object().GetComponent<GridLayoutGroup>() : nullptr) {
    return spacing + grid->cellSize().y;
  }
  return RecyclingScrollView::GetSize(item);
}

void LoopScrollController::OnInstantiateItem(SceneObject& object, int itemIdx) {
  auto* cell = object.GetComponent<LoopScrollItem>();
  if (!cell) return;
  cell->m_ItemIdx = itemIdx;
  // Listed before its handler runs, in data order, so that the handler finds it where the player sees it.
  int position = 0;
  // Finds the first listed cell whose index is not below the new one. With entries 4, 5 and 6
  // listed, entry 3 goes to position 0 and entry 7 to position 3. A row that reads as null ends
  // the search.
  while (position < GetItemCount() && RowAt(position) &&
         static_cast<LoopScrollItem*>(RowAt(position))->m_ItemIdx < itemIdx) {
    ++position;
  }
  List(*cell, position);
  if (!p_itemCreatedCall || !luaItemsTable()) {
    // Even a cell that nobody fills must know its list, or it could not leave the list when the view takes it back.
    cell->Init(*this, nullptr);
    return;
  }
  const LuaTableRef table = GetCreateItemTable(*cell);
  // Entry 0 reaches Lua as 1. It is set before the callback runs, which learns from it what entry
  // to fill.
  table.Set("itemIdx", itemIdx + 1);
  cell->Init(*this, table);
  try {
    p_itemCreatedCall.Call(table, Ref<Component>(static_cast<Component&>(*this)));
  } catch (const std::exception& fault) {
    // One faulty cell must not leave the list half filled.
    Console::Error(fault.what());
  }
}

void LoopScrollController::Awake() {
  // The list runs down from its top, and never sideways.
  directionSign = -1;
  horizontal = false;
  RecyclingScrollView::Awake();
  if (const auto* grid = content ? content->object().GetComponent<GridLayoutGroup>() : nullptr) {
    // A fixed column count tells how many cells share a line: 3 columns make 3 cells per line. Any
    // other constraint is logged, and the cells per line stay as they were.
    if (grid->constraint() == GridLayoutGroup::Constraint::FixedColumnCount) {
      SetCellsPerLine(grid->constraintCount());
    } else {
      Console::Error(fmt::format("{}: the grid constraint {} is not supported, only a fixed column count", name(),
                                 static_cast<int>(grid->constraint())));
    }
  }
}

void LoopScrollController::LateUpdate() {
  RecyclingScrollView::LateUpdate();
  // The list may no longer be alive after the base update, and then its Lua "Update" must not be
  // called.
  if (!alive()) return;
  if (const LuaFunctionRef update = FindHandler("Update")) update.Call();
}

void LoopScrollController::OnDestroy() {
  RecyclingScrollView::OnDestroy();
  p_itemCreatedCall = nullptr;
}

LoopScrollItemPoolManager* LoopScrollController::pool() const {
  // Null when no pool is set or it is of another kind; RemoveItem and ClearItems then skip the
  // return but still clear the cells' indexes.
  return dynamic_cast<LoopScrollItemPoolManager*>(cellPool.get());
}

}  // namespace orbis
