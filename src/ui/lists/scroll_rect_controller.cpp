/*
 * Fills the content of a scroll view with rows, finds those in sight and moves the content to a
 * chosen row. The rows live in the base sequence, and this class supplies the view they need.
 * `view()` is for work that cannot go on without one, while `scrollRect()` leaves the null to its
 * caller.
 */
#include "ui/lists/scroll_rect_controller.h"

#include "core/scene/placement.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void ScrollRectController::Describe(TypeBuilder<ScrollRectController>& type) {
  type.Property("scrollRect", &ScrollRectController::scrollRect)
      .Property("uibase", &ScrollRectController::uibase)
      .Method("NewItem", &ScrollRectController::NewItem)
      .Method("RemoveItem", &ScrollRectController::RemoveItem)
      .Method("ClearItems", &ScrollRectController::ClearItems)
      .Defaults(false)
      .Method("MoveToIndex", &ScrollRectController::MoveToIndex)
      .Method("MoveToHeadTwo", &ScrollRectController::MoveToHeadTwo)
      .Method("GetVisibleItems", &ScrollRectController::GetVisibleItems)
      .Method("GetItemCount", &ScrollRectController::GetItemCount)
      .Method("GetItemIndex", &ScrollRectController::GetItemIndex)
      .Method("GetItemByIndex", &ScrollRectController::GetItemByIndex)
      .Method("PlaySound", &ScrollRectController::PlaySound)
      .Method("PlayAudioClip", &ScrollRectController::PlayAudioClip)
      .Method("OnEndDrag", &ScrollRectController::OnEndDrag)
      .Method("OnValueChange", &ScrollRectController::OnValueChange);
}

// The view is searched for until one is found, and then kept.
ScrollRect* ScrollRectController::scrollRect() {
  if (!m_ScrollRect) m_ScrollRect = object().GetComponent<ScrollRect>();
  return m_ScrollRect.get();
}

ScrollRect& ScrollRectController::view() {
  if (ScrollRect* found = scrollRect()) return *found;
  throw Error("the list {} has no ScrollRect", name());
}

void ScrollRectController::SetData(const LuaTableRef& table) {
  RowHost::SetData(table);
  table.Set("scrollrect", Ref<ScrollRect>(scrollRect()));
}

LuaTableRef ScrollRectController::NewItem(const ScrollItem& rowTemplate) {
  // The view is asked for before the row is made, so a missing one raises the error with no row
  // created.
  return AppendRow(InstantiateRow(rowTemplate, view().content.get()));
}

void ScrollRectController::ClearItems(bool resetOffset) {
  DestroyRows();
  // The position is reset only on request, so a list that is about to be refilled can keep its
  // place.
  if (resetOffset && view().content) view().content->SetAnchoredPosition3D({});
}

// Rows and viewport are compared in world space, as their local rectangles belong to different
// parents. Rows that are gone are passed over.
void ScrollRectController::GetVisibleItems(const LuaTableRef& table) {
  const Rect window = GetWorldRect(view().viewRect());
  int written = 0;
  for (int index = 0; index < GetItemCount(); ++index) {
    const ListRow* row = RowAt(index);
    const auto* rect = row ? RectTransform::Of(&row->transform()) : nullptr;
    // The counter grows only for a row in sight, so the table has no gaps: if rows 3 and 4 overlap
    // the window, they land at 1 and 2. Entries beyond the last one written are left as they were.
    if (rect && GetWorldRect(*rect).Overlaps(window)) table.Set(++written, GetItemByIndex(index));
  }
}

// The index is passed on 1-based, as `MoveToRow` expects, unlike the 0-based `RowAt`. Without
// content, nothing moves.
void ScrollRectController::MoveTo(int index, bool headTwo) {
  ScrollRect& scroll = view();
  if (scroll.content) MoveToRow(*scroll.content, scroll.viewRect(), index, headTwo);
}

}  // namespace orbis
