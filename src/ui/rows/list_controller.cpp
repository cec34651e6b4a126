/*
 * Opens the plain list to scripts and adopts rows that already exist. Making, removing and finding
 * rows is left to the row sequence that the list inherits from.
 */
#include "ui/rows/list_controller.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void ListController::Describe(TypeBuilder<ListController>& type) {
  type.Field("Content", &ListController::Content)
      .Property("uibase", &ListController::uibase)
      .Method("NewItem", &ListController::NewItem)
      .Method("AddItem", &ListController::AddItem)
      .Method("RemoveItem", &ListController::RemoveItem)
      .Method("ClearItems", &ListController::ClearItems)
      .Method("GetItemCount", &ListController::GetItemCount)
      .Method("GetItemIndex", &ListController::GetItemIndex)
      .Method("GetItemByIndex", &ListController::GetItemByIndex);
}

LuaTableRef ListController::AddItem(ListItem& row) {
  // A row already under `Content` is not attached again. Either way it is then appended like a new
  // one.
  if (row.transform().parent() != Content.get()) row.transform().SetParent(Content.get());
  return AppendRow(row);
}

}  // namespace orbis
