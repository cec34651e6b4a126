/*
 * Runs one virtual list view in three ways, as a list of rows, a grid of lines or a row of pages
 * with dots, and lets Lua fill the items. An Init call gives the view a provider; the view then
 * asks it for an index from 0 and receives a holder whose items have been bound and filled.
 * `mTotalDataCount` bounds the providers and the script lookups, so it is set before the view is
 * told of a new count. In page mode the end of a drag chooses the page to snap to, and a change of
 * the nearest page updates the dots.
 */
#include "ui/virtual/loop_list_view_controller.h"

#include "core/lua/lua_table_expand.h"
#include "engine/base/console.h"
#include "engine/canvas/controls/button.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void LoopListViewController::Describe(TypeBuilder<LoopListViewController>& type) {
  // `Defaults` follows `SetListItemCount` because a member pointer does not carry the default of
  // `resetPos`.
  type.Stored("mLoopListViewInitParam", &LoopListViewController::mLoopListViewInitParam)
      .Field("mTotalDataCount", &LoopListViewController::mTotalDataCount)
      .Field("mItemCountPerRow", &LoopListViewController::mItemCountPerRow)
      .Stored("m_LoopListType", &LoopListViewController::m_LoopListType)
      .Property("loopListType", &LoopListViewController::m_LoopListType)
      .Field("DotItem", &LoopListViewController::DotItem)
      .Field("DotRoot", &LoopListViewController::DotRoot)
      .Property("scrollRect", &LoopListViewController::scrollRect)
      .Property("rectTransform", &LoopListViewController::rectTransform, &LoopListViewController::SetRectTransform)
      .Property("loopListView", &LoopListViewController::loopListView)
      .Property("LoopListViewItem", &LoopListViewController::loopListViewItem,
                &LoopListViewController::SetLoopListViewItem)
      .Property("LTable", &LoopListViewController::LTable)
      .Property("TotalItemCount", &LoopListViewController::TotalItemCount, &LoopListViewController::SetTotalItemCount)
      .Property("uibase", &LoopListViewController::uibase)
      .Method("SetDataTotalCount", &LoopListViewController::SetDataTotalCount)
      .Method("SetGridItemCount", &LoopListViewController::SetGridItemCount)
      .Method("GetShowItemCount", &LoopListViewController::GetShowItemCount)
      .Method("GetItemByIndex", &LoopListViewController::GetItemByIndex)
      .Method("GetGridItemByIndex", &LoopListViewController::GetGridItemByIndex)
      .Method("SetListItemCount", &LoopListViewController::SetListItemCount)
      .Defaults(false)
      .Method("RefreshItemByIndex", &LoopListViewController::RefreshItemByIndex)
      .Method("UpdateAllShownItem", &LoopListViewController::UpdateAllShownItem)
      .Method("UpdateItemSizeAtIndex", &LoopListViewController::UpdateItemSizeAtIndex)
      .Method("JumpToIndex", &LoopListViewController::JumpToIndex)
      .Method("InitList", &LoopListViewController::InitList)
      .Method("InitGrid", &LoopListViewController::InitGrid)
      .Method("InitPage", &LoopListViewController::InitPage)
      .Method("GotoPageIndex", &LoopListViewController::GotoPageIndex)
      .Method("GetCurSnapNearstItemIndex", &LoopListViewController::GetCurSnapNearstItemIndex)
      .Method("JumpToNextPage", &LoopListViewController::JumpToNextPage)
      .Method("JumpToLastPage", &LoopListViewController::JumpToLastPage)
      .Method("OnDotClicked", &LoopListViewController::OnDotClicked)
      .Method(WiredOnly("PlayAudioClip"), &LoopListViewController::PlayAudioClip)
      .Method(WiredOnly("OnEndDrag"), &LoopListViewController::OnEndDrag)
      .Method(WiredOnly("OnValueChange"), &LoopListViewController::OnValueChange);
}

// Only the item names its table's "component"; a button click reaches the panel even before the list has a table.
LoopListViewController::LoopListViewController()
    : VirtualRows(static_cast<Component&>(*this), {.reportsWhenUnbound = true, .needsItemTable = true}) {}

VirtualListView* LoopListViewController::loopListView() {
  // Kept after the first successful search. The other methods go through here rather than read the
  // field, which may still be empty.
  if (!m_LoopListView) m_LoopListView = object().GetComponent<VirtualListView>();
  return m_LoopListView.get();
}

LoopListViewItem* LoopListViewController::loopListViewItem() {
  if (!m_LoopListViewItem) m_LoopListViewItem = object().GetComponentInChildren<LoopListViewItem>(true);
  return m_LoopListViewItem.get();
}

RectTransform* LoopListViewController::rectTransform() {
  if (!m_Rect) m_Rect = RectTransform::Of(&transform());
  return m_Rect.get();
}

int LoopListViewController::gridRowCount() const {
  // A row of no items holds nothing, so there are no rows.
  if (mItemCountPerRow <= 0 || mTotalDataCount <= 0) return 0;
  // Rounds up so that a partly filled last row counts: 10 items at 3 in a row give 12 / 3 = 4
  // rows, and 9 items give 11 / 3 = 3.
  return (mTotalDataCount + mItemCountPerRow - 1) / mItemCountPerRow;
}

VirtualListView::Provider LoopListViewController::ProviderOfMode() {
  // `ListView` leaves the switch for the return below it, so a value outside the enumeration is
  // also treated as a plain list. The providers hold a bare `this` and must not be called once the
  // controller is gone.
  switch (m_LoopListType) {
    case LoopListType::PageView:
      return [this](VirtualListView& view, int index) { return PageFor(view, index); };
    case LoopListType::GridView:
      return [this](VirtualListView& view, int row) { return GridRowFor(view, row); };
    case LoopListType::ListView:
      break;
  }
  return [this](VirtualListView& view, int index) { return ListItemFor(view, index); };
}

void LoopListViewController::InitList(int count) {
  VirtualListView* view = loopListView();
  if (!view) throw Error("{}: there is no VirtualListView on the list", name());
  // A repeated call only changes the count. The flag is set after the check for a view, so a call
  // that threw can be tried again.
  if (m_Init) return SetListItemCount(count);
  m_Init = true;
  mTotalDataCount = count;
  // In every mode the count is of entries, as `SetListItemCount` takes it; a grid counted in items starts with
  // `InitGrid`.
  view->InitListView(count, ProviderOfMode(), mLoopListViewInitParam);
}

void LoopListViewController::InitGrid(int itemCount) {
  VirtualListView* view = loopListView();
  if (!view) throw Error("{}: there is no VirtualListView on the list", name());
  mTotalDataCount = itemCount;
  // The view counts rows while `mTotalDataCount` counts items: 10 items at 3 in a row start it
  // with 4 entries. The mode field is not consulted here.
  view->InitListView(
      gridRowCount(), [this](VirtualListView& list, int row) { return GridRowFor(list, row); }, mLoopListViewInitParam);
}

void LoopListViewController::InitPage(int count) {
  VirtualListView* view = loopListView();
  if (!view) throw Error("{}: there is no VirtualListView on the list", name());
  mTotalDataCount = count;
  // The dots are made before the view starts, so that a change of the nearest page finds them.
  InitDots();
  // Starts from the view's defaults; unlike the other two starts, this one does not use
  // `mLoopListViewInitParam`.
  VirtualListInitParam param = VirtualListView::DefaultInitParam();
  param.snapVelocityThreshold = 99999;
  param.smoothDampRate = 0.1f;
  view->onBeginDrag = [] {};
  view->onDragging = [] {};
  view->onEndDrag = [this] { OnPageEndDrag(); };
  view->onSnapNearestChanged = [this] { UpdateAllDots(); };
  view->InitListView(
      count, [this](VirtualListView& list, int index) { return PageFor(list, index); }, param);
}

void LoopListViewController::SetListItemCount(int count, bool resetPos) {
  // Kept even without a view, and set first because the providers check indices against it.
  mTotalDataCount = count;
  VirtualListView* view = loopListView();
  if (!view) return;
  view->SetListItemCount(count, resetPos);
  // Items that stay in view are filled again too, since their data may have changed while their
  // index did not.
  view->RefreshAllShownItem();
  // The mode field decides this, and `InitPage` does not set it. `InitDots` comes first because
  // `UpdateAllDots` switches only dots that exist.
  if (m_LoopListType == LoopListType::PageView) {
    InitDots();
    UpdateAllDots();
  }
}

void LoopListViewController::SetGridItemCount(int itemCount) {
  mTotalDataCount = itemCount;
  VirtualListView* view = loopListView();
  if (!view) return;
  // Takes items but passes rows, so the last row may change its contents while the row count stays
  // the same; the refresh below covers that case.
  view->SetListItemCount(gridRowCount(), false);
  view->RefreshAllShownItem();
}

int LoopListViewController::GetShowItemCount() {
  const VirtualListView* view = loopListView();
  // Counts the items in view, while the method of this name in the grid controller gives the
  // total.
  return view ? view->ShownItemCount() : 0;
}

LuaTableRef LoopListViewController::GetItemByIndex(int index) {
  // Scripts count from 1 here: with 10 items, 1 to 10 are accepted and read as 0 to 9 in the view.
  // An accepted index still gives nothing while its item is out of view.
  if (index <= 0) {
    Console::Warning("index must be > 1");
    return nullptr;
  }
  if (index > mTotalDataCount) {
    Console::Warning("index must be < TotalItemCount");
    return nullptr;
  }
  const VirtualListView* view = loopListView();
  const VirtualItem* holder = view ? view->GetShownItemByItemIndex(index - 1) : nullptr;
  const auto* item = holder ? holder->object().GetComponent<LoopListViewItem>() : nullptr;
  return item ? FindItemTable(*item) : nullptr;
}

LuaTableRef LoopListViewController::GetGridItemByIndex(int itemIndex) {
  // Rejecting a row length of 0 here also protects the division and the remainder below.
  if (itemIndex < 1 || itemIndex > mTotalDataCount || mItemCountPerRow <= 0) {
    Console::Error("index out of  boundary");
    return nullptr;
  }
  const VirtualListView* view = loopListView();
  const VirtualItem* holder = view ? view->GetShownItemByItemIndex((itemIndex - 1) / mItemCountPerRow) : nullptr;
  const auto* row = holder ? holder->object().GetComponent<LoopListRowItem>() : nullptr;
  const size_t column = (itemIndex - 1) % mItemCountPerRow;
  // The template may hold fewer items than a row should have, or leave a place empty.
  if (!row || column >= row->mItemList.size() || !row->mItemList[column]) return nullptr;
  return FindItemTable(*row->mItemList[column]);
}

void LoopListViewController::RefreshItemByIndex(int itemIndex) {
  // Takes an index from 1, and 0 or less does nothing.
  if (VirtualListView* view = loopListView(); view && itemIndex >= 1) view->RefreshItemByItemIndex(itemIndex - 1);
}

void LoopListViewController::UpdateAllShownItem() {
  if (VirtualListView* view = loopListView()) view->RefreshAllShownItem();
}

void LoopListViewController::UpdateItemSizeAtIndex(int index) {
  // The index goes to the view unchanged, without the step down from 1 that `RefreshItemByIndex`
  // makes.
  if (VirtualListView* view = loopListView()) view->OnItemSizeChanged(index);
}

void LoopListViewController::JumpToIndex(int itemIndex) {
  // Counts from 0, so 0 is accepted and passed on as it is.
  if (VirtualListView* view = loopListView(); view && itemIndex >= 0) view->MovePanelToItemIndex(itemIndex, 0);
}

void LoopListViewController::SnapTo(int index) {
  if (VirtualListView* view = loopListView()) view->SetSnapTargetItemIndex(index);
}

void LoopListViewController::GotoPageIndex(int index) {
  if (index >= 0 && index < mTotalDataCount) SnapTo(index);
}

int LoopListViewController::GetCurSnapNearstItemIndex() {
  const VirtualListView* view = loopListView();
  // Without a view the answer is -1, which the page and dot methods take as no page.
  return view ? view->CurSnapNearestItemIndex() : -1;
}

void LoopListViewController::JumpToNextPage() {
  const int nearest = GetCurSnapNearstItemIndex();
  if (nearest >= 0 && nearest < mTotalDataCount) SnapTo(nearest + 1);
}

void LoopListViewController::JumpToLastPage() {
  const int nearest = GetCurSnapNearstItemIndex();
  // "Last" means the page before the nearest one, not the end of the list.
  if (nearest >= 0 && nearest < mTotalDataCount) SnapTo(nearest - 1);
}

void LoopListViewController::OnDotClicked(int index) {
  const int nearest = GetCurSnapNearstItemIndex();
  // Goes one page towards the dot rather than straight to it: from page 2, a click on dot 5 snaps
  // to 3 and a click on dot 0 snaps to 1. The dot of the nearest page does nothing.
  if (nearest >= 0 && nearest != index && nearest < mTotalDataCount)
    SnapTo(nearest < index ? nearest + 1 : nearest - 1);
}

void LoopListViewController::OnNameButtonClick(LoopListViewItem& item, Button& button, int itemIndex) {
  // An item without a table is not reported. A button "Buy" calls "OnBuyClick".
  if (FindItemTable(item)) CoCallHandler(fmt::format("On{}Click", button.name()), {Ref<Component>(&button), itemIndex});
}

std::string LoopListViewController::GetPrefabName(int index) {
  getNameFunction = FindHandler(GetNameCall);
  // Set before the call, so that a missing handler or one that throws leaves the usual template
  // name. The assignment below happens only once the call has returned a string.
  prefabName = "LoopListItem";
  try {
    if (getNameFunction) prefabName = getNameFunction.Call<std::string>(index + 1);
  } catch (const std::exception& error) {
    // One bad answer costs one item its template, not the whole fill.
    Console::Error(fmt::format("{}: {}", GetNameCall, error.what()));
  }
  return prefabName;
}

VirtualItem* LoopListViewController::ListItemFor(VirtualListView& view, int index) {
  if (index < 0 || index >= mTotalDataCount) {
    Console::Info(fmt::format("index={}", index));
    return nullptr;
  }
  // Lua can choose a template for each index here, while pages and grid lines use a fixed one.
  VirtualItem* holder = view.NewListViewItem(GetPrefabName(index));
  LoopListViewItem* item = holder ? Prepare<LoopListViewItem>(*holder) : nullptr;
  // A holder without the item component is still returned, only unfilled.
  if (item) CellForIndex(*item, index);
  return holder;
}

VirtualItem* LoopListViewController::GridRowFor(VirtualListView& view, int row) {
  // There is no upper check: in a row past the last item, every place that the loop reaches is
  // switched off.
  if (row < 0) return nullptr;
  VirtualItem* holder = view.NewListViewItem("LoopListItem");
  auto* line = holder ? holder->object().GetComponent<LoopListRowItem>() : nullptr;
  if (!line) return holder;
  // As in the other modes, a list without its table (not bound yet, or in the frames of a restart) hands its lines
  // out unbound.
  if (!holder->isInitHandlerCalled && luaTable()) {
    holder->isInitHandlerCalled = true;
    line->Init(*this, luaItemsTable());
  }
  for (int column = 0; column < mItemCountPerRow && column < static_cast<int>(line->mItemList.size()); ++column) {
    LoopListViewItem* item = line->mItemList[column].get();
    if (!item) continue;
    const int index = column + row * mItemCountPerRow;
    // Set both ways each time, because a line used again may have had places switched off. With 8
    // items at 3 in a row, row 2 has the indices 6, 7 and 8, and the place of 8 is hidden.
    item->object().SetActive(index < mTotalDataCount);
    if (index < mTotalDataCount) CellForIndex(*item, index);
    // The fill may have destroyed the list or this line.
    if (!alive() || !holder->alive()) break;
  }
  return holder;
}

VirtualItem* LoopListViewController::PageFor(VirtualListView& view, int index) {
  // Refuses the same indices as the plain list, but without a message.
  if (index < 0 || index >= mTotalDataCount) return nullptr;
  VirtualItem* holder = view.NewListViewItem("LoopListItem");
  LoopListViewItem* item = holder ? Prepare<LoopListViewItem>(*holder) : nullptr;
  if (item) CellForIndex(*item, index);
  return holder;
}

void LoopListViewController::OnPageEndDrag() {
  VirtualListView* view = loopListView();
  const ScrollRect* scroll = scrollRect();
  if (!view || !scroll) return;
  const float velocity = scroll->velocity.x;
  const int nearest = view->CurSnapNearestItemIndex();
  const VirtualItem* holder = view->GetShownItemByItemIndex(nearest);
  // With the nearest page out of view there is no position to judge by, so the pending snap is
  // dropped.
  if (!holder) return view->ClearSnapData();
  // A slow release returns to the nearest page; the direction counts only from a speed of 50
  // upwards.
  if (std::abs(velocity) < 50) return SnapTo(nearest);
  const float x = view->GetItemCornerPosInViewPort(*holder).x;
  // A fast release goes to the neighbour in the direction of the movement, judged by the side on
  // which the nearest page lies. With page 3 nearest and x at 40, a velocity of 200 gives page 2
  // and -200 gives 3; with x at -40 they give 3 and 4. At exactly 0 the page always changes.
  if (x > 0) {
    SnapTo(velocity > 0 ? nearest - 1 : nearest);
  } else if (x < 0) {
    SnapTo(velocity > 0 ? nearest : nearest + 1);
  } else {
    SnapTo(velocity > 0 ? nearest - 1 : nearest + 1);
  }
}

void LoopListViewController::InitDots() {
  Console::Info("Init Dots");
  // A negative count must become 0 before the conversion to an unsigned size, where -1 would turn
  // into a huge number of dots.
  const size_t wanted = std::max(mTotalDataCount, 0);
  while (mDotElemList.size() > wanted) {
    // Surplus dots are hidden and dropped from the list. Going from 5 to 3 hides the last two, and
    // going back to 5 makes two new copies.
    if (mDotElemList.back().mDotElemRoot) mDotElemList.back().mDotElemRoot->SetActive(false);
    mDotElemList.pop_back();
  }
  // Without a dot to copy or a place for the copies there are no dots.
  while (mDotElemList.size() < wanted && DotItem && DotRoot) AddDotItem();
}

void LoopListViewController::AddDotItem() {
  SceneObject& dot = Instantiate(DotItem->object());
  DotElem elem{&dot, nullptr, nullptr};
  for (int child = 0; child < dot.transform().childCount(); ++child) {
    SceneObject& part = dot.transform().GetChild(child).object();
    // Looks at direct children only. A part that is not found stays null, which `UpdateAllDots`
    // allows for.
    if (part.name() == "dotSmall") elem.mDotSmall = &part;
    if (part.name() == "dotBig") elem.mDotBig = &part;
  }
  dot.transform().SetParent(DotRoot.get(), true);
  dot.SetActive(true);
  // Placed after the change of parent, so that neither the template's own values nor the change
  // itself affect the result.
  dot.transform().SetLocalPosition({});
  dot.transform().SetLocalScale(Vector3(1));
  dot.transform().SetLocalRotation({});
  mDotElemList.push_back(std::move(elem));
}

void LoopListViewController::UpdateAllDots() {
  const int nearest = GetCurSnapNearstItemIndex();
  // Without a valid nearest page the dots stay as they are, rather than all showing as small.
  if (nearest < 0 || nearest >= mTotalDataCount || nearest >= static_cast<int>(mDotElemList.size())) return;
  for (int at = 0; at < static_cast<int>(mDotElemList.size()); ++at) {
    const DotElem& dot = mDotElemList[at];
    if (dot.mDotBig) dot.mDotBig->SetActive(at == nearest);
    if (dot.mDotSmall) dot.mDotSmall->SetActive(at != nearest);
  }
}

// Lets go of the references; the dot objects themselves are not destroyed here.
void LoopListViewController::OnDestroy() { mDotElemList.clear(); }

}  // namespace orbis
