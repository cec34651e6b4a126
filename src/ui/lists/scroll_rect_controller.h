#pragma once

#include "engine/canvas/controls/scroll_rect.h"
#include "ui/lists/scrolling_rows.h"

namespace orbis {

/// A row of a `ScrollRectController`.
class ScrollItem : public ListRow {
 public:
  ScrollItem() : ListRow(RowKind::Scroll) {}
};

/// A list whose rows are made on demand in the content of the scroll view on the same object. Its table also holds
/// "scrollrect", the view. A row without an item table calls no handler.
class ScrollRectController : public Component, public ScrollingRows {
 public:
  static void Describe(TypeBuilder<ScrollRectController>& type);

  ScrollRectController()
      : ScrollingRows(static_cast<Component&>(*this), {.reportsClicks = true, .needsItemTable = true}) {}

  /// Null when the object has none.
  ScrollRect* scrollRect();

  void SetData(const LuaTableRef& table) override;
  /// Answers the new row's item table.
  LuaTableRef NewItem(const ScrollItem& rowTemplate);
  void RemoveItem(ScrollItem& row) { DestroyRow(row); }
  /// With `resetOffset`, the content goes back to the origin.
  void ClearItems(bool resetOffset);
  /// 1-based.
  void MoveToIndex(int index) { MoveTo(index, false); }
  void MoveToHeadTwo(int index) { MoveTo(index, true); }
  /// Writes the item tables of the rows that overlap the viewport to `table`[1], [2], ... in list order.
  void GetVisibleItems(const LuaTableRef& table);
  ScrollItem* GetScrollItemByIndex(int index) const { return static_cast<ScrollItem*>(RowAt(index)); }
  /// Wired from the view.
  void OnValueChange(Vector2 value) { ReportValue(value, scrollRect() && scrollRect()->vertical); }

 private:
  ScrollRect& view();
  void MoveTo(int index, bool headTwo);

  Ref<ScrollRect> m_ScrollRect;
};

}  // namespace orbis
