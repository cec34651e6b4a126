/*
 * Lays out equal cells in rows and columns, so positions and visible indices follow from
 * arithmetic instead of stored lengths. InitGridView starts the view, keeps the provider and pins
 * the content to the top; later changes of count or place set the offset and call Layout again.
 * VisibleRange, Provide and Place answer for single indices, and all of them derive the row and
 * column from columnCount and the distances from stride, so these must agree within one layout.
 */
#include "engine/canvas/virtual/virtual_grid_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void VirtualGridView::Describe(TypeBuilder<VirtualGridView>& type) {
  type.Requires<ScrollRect>()
      .Field("itemTemplates", &VirtualGridView::itemTemplates)
      .Field("itemSize", &VirtualGridView::itemSize)
      .Field("itemSpacing", &VirtualGridView::itemSpacing)
      .Field("padding", &VirtualGridView::padding)
      .Field("fixedColumnCount", &VirtualGridView::fixedColumnCount)
      .Field("reserve", &VirtualGridView::reserve)
      .ReadOnly("vertical", &VirtualGridView::vertical)
      .ReadOnly("ItemTotalCount", &VirtualGridView::ItemTotalCount)
      .ReadOnly("ShownItemCount", &VirtualGridView::ShownItemCount)
      .ReadOnly("columnCount", &VirtualGridView::columnCount)
      .ReadOnly("scrollOffset", &VirtualGridView::scrollOffset)
      .ReadOnly("createdItemCount", &VirtualGridView::createdItemCount)
      .Method("GetShownItemByItemIndex", &VirtualGridView::GetShownItemByItemIndex)
      .Method("MovePanelToItemIndex", &VirtualGridView::MovePanelToItemIndex)
      .Method("RefreshAllShownItem", &VirtualGridView::RefreshAllShownItem);
}

void VirtualGridView::InitGridView(int count, Provider provider) {
  StartView(count);
  m_Provider = std::move(provider);
  RectTransform& rect = *content();
  // The content spans its parent's width and hangs from its top edge, so offsets count downwards
  // from there.
  rect.SetAnchors({0, 1}, {1, 1});
  rect.SetPivot({0.5f, 1});
  rect.SetAnchoredPosition({});
  rect.SetSizeDelta({});
  Layout();
}

void VirtualGridView::SetListItemCount(int count, bool resetPos) {
  if (!isInitialised()) return;
  SetCount(count);
  if (resetPos) {
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    SetViewOffset(0);
  }
  Layout();
}

void VirtualGridView::MovePanelToItemIndex(int index, float offset) {
  if (!isInitialised() || ItemTotalCount() == 0) return;
  // Index 7 in 3 columns is row 2; with a stride of 110 and 10 units of top padding the view goes
  // to 10 + 2 * 110 = 230, less the offset.
  const int row = std::clamp(index, 0, ItemTotalCount() - 1) / columnCount();
  if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
  SetViewOffset(std::clamp(padding.w + static_cast<double>(row) * stride().y - offset, 0.0, MostOffset()));
  Layout();
}

Vector2 VirtualGridView::cellSize() const {
  if (itemSize != Vector2()) return itemSize;
  // Templates that are null or have no rectangle are passed over; without a usable one the size is
  // zero and stride falls back on its minimum.
  for (const Ref<SceneObject>& source : itemTemplates) {
    if (const RectTransform* rect = source ? RectTransform::Of(&source->transform()) : nullptr)
      return rect->rect().size();
  }
  return {};
}

Vector2 VirtualGridView::stride() const { return glm::max(cellSize() + itemSpacing, Vector2(1)); }

int VirtualGridView::columnCount() const {
  if (fixedColumnCount > 0) return fixedColumnCount;
  const ScrollRect* scroll = scrollRect();
  // The last column needs no spacing after it, so one spacing is added to the room: 320 units with
  // cells of 100 and spacing of 10 give 330 / 110 = 3 columns, where 320 / 110 would give 2.
  const float width = scroll ? scroll->viewRect().rect().width - padding.x - padding.z + itemSpacing.x : 0;
  return std::max(1, static_cast<int>(width / stride().x));
}

// Rounds up, so that 7 items in 3 columns take 3 rows.
int VirtualGridView::rowCount() const { return (ItemTotalCount() + columnCount() - 1) / columnCount(); }

double VirtualGridView::TotalLength() const {
  const int rows = rowCount();
  // Each stride includes a spacing, and the one after the last row is taken off again: 3 rows of
  // 110 with spacing 10 are 320 long without padding.
  return rows ? padding.y + padding.w + rows * static_cast<double>(stride().y) - itemSpacing.y : 0;
}

std::pair<int, int> VirtualGridView::VisibleRange() const {
  const ScrollRect* scroll = scrollRect();
  const int rows = rowCount();
  // The range includes both ends, so a last index below the first means that nothing is visible.
  if (!scroll || rows == 0) return {0, -1};
  const double top = std::max(0.0, viewOffset() - reserve - padding.w);
  const double bottom = std::max(0.0, viewOffset() + ViewLength() + reserve - padding.w - kTouching);
  // Limited as a double before the cast, so a far offset cannot overflow an int. With a stride of
  // 110, offset 500 and reserve 100 the first row is 400 / 110 = 3, and in 3 columns the first
  // index is 9.
  const int first = static_cast<int>(std::min<double>(top / stride().y, rows - 1));
  const int last = static_cast<int>(std::min<double>(bottom / stride().y, rows - 1));
  // Whole rows are shown; the last one may be only partly filled, hence the limit by the item
  // count.
  return {first * columnCount(), std::min((last + 1) * columnCount(), ItemTotalCount()) - 1};
}

VirtualItem* VirtualGridView::Provide(int index) {
  if (!m_Provider) return nullptr;
  const int columns = columnCount();
  VirtualItem* item = m_Provider(*this, index, index / columns, index % columns);
  // The provider is free to return null or an item that has been destroyed, and neither may be
  // written to.
  if (item && item->alive()) {
    item->row = index / columns;
    item->column = index % columns;
  }
  return item;
}

void VirtualGridView::Place(VirtualItem& item, int index) const {
  RectTransform& rect = item.rectTransform();
  const int columns = columnCount();
  const Vector2 size = cellSize();
  if (rect.anchorMin() != Vector2(0, 1) || rect.anchorMax() != Vector2(0, 1)) rect.SetAnchors({0, 1}, {0, 1});
  // The window's start is subtracted in double precision, so the float holds only a small distance
  // even far down a long grid.
  const auto top = static_cast<float>(padding.w + static_cast<double>(index / columns) * stride().y - windowStart());
  const Vector2 corner(padding.x + static_cast<float>(index % columns) * stride().x, -top);
  // Moves from the cell's upper left corner to the item's pivot, with y pointing up. Index 7 in 3
  // columns, strides of 110, cells of 100 and a centred pivot give the corner (110, -220) and the
  // position (160, -270), without padding and with the window at 0.
  const Vector2 position = corner + Vector2(rect.pivot().x * size.x, -(1 - rect.pivot().y) * size.y);
  if (position != rect.anchoredPosition()) rect.SetAnchoredPosition(position);
}

void VirtualGridView::OnDestroy() {
  VirtualView::OnDestroy();
  // Releases whatever the callback has captured.
  m_Provider = nullptr;
}

}  // namespace orbis
