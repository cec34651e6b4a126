#pragma once

#include "engine/scene/transform.h"
#include "ui/rows/row_sequence.h"

namespace orbis {

/// A row of a `ListController`.
class ListItem : public ListRow {
 public:
  ListItem() : ListRow(RowKind::Plain) {}
};

/// The plain list: one object for each row, made on a script's demand and never reused.
class ListController : public Component, public RowSequence {
 public:
  static void Describe(TypeBuilder<ListController>& type);

  ListController() : RowSequence(static_cast<Component&>(*this)) {}

  /// Both answer the new row's item table.
  LuaTableRef NewItem(const ListItem& rowTemplate) { return AppendRow(InstantiateRow(rowTemplate, Content.get())); }
  /// Adopts a row as it is.
  LuaTableRef AddItem(ListItem& row);
  void RemoveItem(ListItem& row) { DestroyRow(row); }
  void ClearItems() { DestroyRows(); }

  /// The parent of the rows.
  Ref<Transform> Content;
};

}  // namespace orbis
