/*
 * Connects the items of virtual lists and grids to scripts and to the controller that hosts them.
 * A clicked text travels from its item to the host as a row click, and a line of a grid passes the
 * list on to its items together with a table for each.
 */
#include "ui/virtual/loop_items.h"

#include "core/lua/lua_table_expand.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"
#include "ui/virtual/loop_list_view_controller.h"

namespace orbis {

void LoopListViewItem::Describe(TypeBuilder<LoopListViewItem>& type) {
  type.Method("GetLuaTable", &LoopListViewItem::GetLuaTable)
      .Property("ContentFitter", &LoopListViewItem::ContentFitter)
      .Method(WiredOnly("OnTextClick"), &LoopListViewItem::OnTextClick);
}

ContentSizeFitter* LoopListViewItem::ContentFitter() {
  // Searched for until one is found, then kept.
  if (!m_ContentSizeFitter) m_ContentSizeFitter = object().GetComponent<ContentSizeFitter>();
  return m_ContentSizeFitter.get();
}

void LoopListViewItem::OnTextClick(Text& text) {
  // An item that has no host yet ignores the click.
  if (RowHost* list = host()) list->OnRowClick(*this, text);
}

void LoopGridItem::Describe(TypeBuilder<LoopGridItem>& type) {
  type.Method("GetLuaTable", &LoopGridItem::GetLuaTable).Property("ContentFitter", &LoopGridItem::ContentFitter);
}

ContentSizeFitter* LoopGridItem::ContentFitter() {
  if (!m_ContentSizeFitter) m_ContentSizeFitter = object().GetComponent<ContentSizeFitter>();
  return m_ContentSizeFitter.get();
}

void LoopListRowItem::Describe(TypeBuilder<LoopListRowItem>& type) {
  type.Field("mItemList", &LoopListRowItem::mItemList);
}

void LoopListRowItem::Init(LoopListViewController& parent, const LuaTableRef& luaItemsTable) {
  for (const Ref<LoopListViewItem>& item : mItemList) {
    // The item's hash code is the key, so items side by side in one line keep separate tables.
    // Empty places in the template are passed over.
    if (item) item->Init(parent, LuaTableExpand::GetCreateTable(luaItemsTable, item->hashCode()));
  }
}

void LoopListIndexItem::Describe(TypeBuilder<LoopListIndexItem>& type) {
  type.Field("m_LoopListType", &LoopListIndexItem::m_LoopListType)
      .Property("loopListType", &LoopListIndexItem::m_LoopListType);
}

}  // namespace orbis
