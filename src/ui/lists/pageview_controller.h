#pragma once

#include "ui/lists/pageview.h"
#include "ui/lists/scrolling_rows.h"

namespace orbis {

/// A page of a `PageviewController`.
class PageviewItem : public ListRow {
 public:
  PageviewItem() : ListRow(RowKind::Page) {}
};

/// A list whose rows are the pages of the `Pageview` on the same object. Its table also holds "pageviews", the view. A
/// click is not reported to the panel, and its handler gets the item table alone.
class PageviewController : public Component, public ScrollingRows {
 public:
  static void Describe(TypeBuilder<PageviewController>& type);

  PageviewController() : ScrollingRows(static_cast<Component&>(*this), {.reportsClicks = false}) {}

  /// Null when the object has none.
  Pageview* MPageview();

  void SetData(const LuaTableRef& table) override;
  /// Answers the new page's item table. Pages stand at the content's upper left corner.
  LuaTableRef NewPage(const PageviewItem& pageTemplate);
  void RemovePage(PageviewItem& page);
  void ClearItems(bool resetOffset);
  /// Null for a page that is gone; an error out of range.
  RectTransform* GeTransform(int index) const;
  int GetPageCount() const { return GetItemCount(); }
  /// Wired from the view.
  void OnValueChange(Vector2 value) { ReportValue(value, MPageview() && MPageview()->vertical); }

 private:
  Pageview& view();

  Ref<Pageview> m_PageView;
};

}  // namespace orbis
