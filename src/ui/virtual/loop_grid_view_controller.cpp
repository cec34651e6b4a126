/*
 * Feeds a grid view with items that Lua fills, and gives scripts the calls to start, resize and
 * refresh it. `InitGrid` comes first, since it hands the view the callback that supplies items;
 * from then on the view asks for an index and gets a prepared and filled item back.
 * `mTotalDataCount` is shared by both directions: it bounds the indices that the callback serves
 * and those that scripts may look up.
 */
#include "ui/virtual/loop_grid_view_controller.h"

#include "engine/base/console.h"
#include "engine/canvas/controls/button.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void LoopGridViewController::Describe(TypeBuilder<LoopGridViewController>& type) {
  // A member pointer carries no default arguments, so `Defaults` states the `resetPos` of
  // `SetGridItemCount` again for scripts.
  type.Field("mTotalDataCount", &LoopGridViewController::mTotalDataCount)
      .Field("mItemCountPerRow", &LoopGridViewController::mItemCountPerRow)
      .Property("scrollRect", &LoopGridViewController::scrollRect)
      .Property("loopGridView", &LoopGridViewController::loopGridView)
      .Property("LoopGridItem", &LoopGridViewController::loopGridItem, &LoopGridViewController::SetLoopGridItem)
      .Property("LTable", &LoopGridViewController::LTable)
      .Property("TotalItemCount", &LoopGridViewController::TotalItemCount, &LoopGridViewController::SetTotalItemCount)
      .Property("uibase", &LoopGridViewController::uibase)
      .Method("SetDataTotalCount", &LoopGridViewController::SetDataTotalCount)
      .Method("GetShowItemCount", &LoopGridViewController::GetShowItemCount)
      .Method("GetGridItemByIndex", &LoopGridViewController::GetGridItemByIndex)
      .Method("SetGridItemCount", &LoopGridViewController::SetGridItemCount)
      .Defaults(false)
      .Method("RefreshItemByIndex", &LoopGridViewController::RefreshItemByIndex)
      .Method("UpdateAllShownItem", &LoopGridViewController::UpdateAllShownItem)
      .Method("JumpToIndex", &LoopGridViewController::JumpToIndex)
      .Method("InitGrid", &LoopGridViewController::InitGrid)
      .Method(WiredOnly("PlayAudioClip"), &LoopGridViewController::PlayAudioClip)
      .Method(WiredOnly("OnEndDrag"), &LoopGridViewController::OnEndDrag)
      .Method(WiredOnly("OnValueChange"), &LoopGridViewController::OnValueChange);
}

VirtualGridView* LoopGridViewController::loopGridView() {
  // Looked up on first use and kept; while none is found, each call searches again.
  if (!m_LoopGridView) m_LoopGridView = object().GetComponent<VirtualGridView>();
  return m_LoopGridView.get();
}

LoopGridItem* LoopGridViewController::loopGridItem() {
  if (!m_LoopGridViewItem) m_LoopGridViewItem = object().GetComponentInChildren<LoopGridItem>(true);
  return m_LoopGridViewItem.get();
}

void LoopGridViewController::InitGrid(int itemCount) {
  VirtualGridView* view = loopGridView();
  if (!view) throw Error("{}: there is no VirtualGridView on the grid", name());
  // Set before the view starts, because `ItemFor` turns down any index that is not below this
  // count.
  mTotalDataCount = itemCount;
  view->InitGridView(itemCount, [this](VirtualGridView& grid, int index, int, int) { return ItemFor(grid, index); });
}

void LoopGridViewController::SetGridItemCount(int itemCount, bool resetPos) {
  VirtualGridView* view = loopGridView();
  if (itemCount < 0 || !view) return;
  // With an unchanged count `resetPos` has no effect, as the call ends here.
  if (itemCount == view->ItemTotalCount()) return view->RefreshAllShownItem();
  // The new count must be in place before the view asks for items: going from 5 to 8, indices 5 to
  // 7 would otherwise get null.
  mTotalDataCount = itemCount;
  view->RecycleAllItem();
  view->SetListItemCount(itemCount, resetPos);
}

int LoopGridViewController::GetShowItemCount() {
  const VirtualGridView* view = loopGridView();
  return view ? view->ItemTotalCount() : 0;
}

LuaTableRef LoopGridViewController::GetGridItemByIndex(int itemIndex) {
  if (itemIndex < 0 || itemIndex > mTotalDataCount) {
    Console::Info("<color=red>index out of  boundary</color>");
    return nullptr;
  }
  const VirtualGridView* view = loopGridView();
  // Scripts count from 1 and the view from 0, so with 10 items index 10 reads item 9. An item out
  // of view has no holder and gives nothing.
  const VirtualItem* holder = view ? view->GetShownItemByItemIndex(itemIndex - 1) : nullptr;
  const auto* item = holder ? holder->object().GetComponent<LoopGridItem>() : nullptr;
  return item ? FindItemTable(*item) : nullptr;
}

void LoopGridViewController::RefreshItemByIndex(int itemIndex) {
  if (VirtualGridView* view = loopGridView()) view->RefreshItemByItemIndex(itemIndex);
}

void LoopGridViewController::UpdateAllShownItem() {
  if (VirtualGridView* view = loopGridView()) view->RefreshAllShownItem();
}

void LoopGridViewController::OnNameButtonClick(LoopGridItem&, Button& button, int itemIndex) {
  // The handler's name comes from the button's: a button "Buy" calls "OnBuyClick" with the button
  // and the index.
  CoCallHandler(fmt::format("On{}Click", button.name()), {Ref<Component>(&button), itemIndex});
}

VirtualItem* LoopGridViewController::ItemFor(VirtualGridView& view, int index) {
  // The view's index starts at 0, so with 10 items 9 is the last one served.
  if (index < 0 || index >= mTotalDataCount) return nullptr;
  VirtualItem* holder = view.NewListViewItem("LoopGridItem");
  // Its fill function has a fixed name, and a missing one is an error rather than a warning.
  if (LoopGridItem* item = holder ? Prepare<LoopGridItem>(*holder) : nullptr)
    Fill(*item, "UpdateCellByIndex", index, true);
  return holder;
}

}  // namespace orbis
