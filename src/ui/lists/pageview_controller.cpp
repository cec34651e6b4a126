/*
 * Makes, removes and clears pages while keeping two lists in step: the rows, which carry the item
 * tables, and the pages that the `Pageview` on the same object settles on. A page joins the rows
 * first and the view second, and leaves the view before its row is destroyed.
 */
#include "ui/lists/pageview_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"

namespace orbis {

void PageviewController::Describe(TypeBuilder<PageviewController>& type) {
  type.Property("MPageview", &PageviewController::MPageview)
      .Method("NewPage", &PageviewController::NewPage)
      .Method("RemovePage", &PageviewController::RemovePage)
      .Method("ClearItems", &PageviewController::ClearItems)
      .Defaults(false)
      .Method("GeTransform", &PageviewController::GeTransform)
      .Method("GetPageCount", &PageviewController::GetPageCount)
      .Method("PlaySound", &PageviewController::PlaySound)
      .Method("PlayAudioClip", &PageviewController::PlayAudioClip)
      .Method("OnEndDrag", &PageviewController::OnEndDrag)
      .Method("OnValueChange", &PageviewController::OnValueChange);
}

// The view is kept after the first successful search; while there is none, each call searches
// again.
Pageview* PageviewController::MPageview() {
  if (!m_PageView) m_PageView = object().GetComponent<Pageview>();
  return m_PageView.get();
}

Pageview& PageviewController::view() {
  if (Pageview* found = MPageview()) return *found;
  throw Error("the page list {} has no Pageview", name());
}

void PageviewController::SetData(const LuaTableRef& table) {
  RowHost::SetData(table);
  table.Set("pageviews", Ref<Pageview>(MPageview()));
}

LuaTableRef PageviewController::NewPage(const PageviewItem& pageTemplate) {
  // Fetched before anything is made, so a missing view raises its error without leaving a stray
  // page behind.
  Pageview& pages = view();
  ListRow& page = Instantiate(pageTemplate, pages.content.get());
  // The copy is switched on explicitly, so an inactive template can be used.
  page.object().SetActive(true);
  auto* rect = RectTransform::Of(&page.transform());
  if (rect) rect->SetAnchors({0, 1}, {0, 1});
  page.transform().SetLocalPosition({});
  page.transform().SetLocalScale(Vector3(1));
  LuaTableRef table = AppendRow(page);
  // A page without a `RectTransform` is still a row with a table, but the view never settles on
  // it, and it takes up no page index there.
  if (rect) pages.AddPage(*rect);
  return table;
}

// The view finds the page by the address of its `RectTransform`, so it must be told while the page
// still exists. Without a view, the row is destroyed all the same.
void PageviewController::RemovePage(PageviewItem& page) {
  if (Pageview* pages = MPageview(); pages && RectTransform::Of(&page.transform())) {
    pages->RemovePage(*RectTransform::Of(&page.transform()));
  }
  DestroyRow(page);
}

void PageviewController::ClearItems(bool resetOffset) {
  // The view lets go of its pages first, so it does not have to find them destroyed one by one.
  if (Pageview* pages = MPageview()) pages->RemoveAllPages();
  DestroyRows();
  if (resetOffset && view().content) view().content->SetAnchoredPosition3D({});
}

// Counts from 0, in the order of the rows.
RectTransform* PageviewController::GeTransform(int index) const {
  const ListRow* page = RowAt(index);
  return page ? RectTransform::Of(&page->transform()) : nullptr;
}

}  // namespace orbis
