/*
 * Keeps the rows in order and their entries in "items" in step with them. AppendRow makes the
 * entry before it lists the row; DestroyRow and ForgetRows take both away again.
 */
#include "ui/rows/row_sequence.h"

#include "engine/base/error.h"
#include "engine/scene/instantiate.h"

namespace orbis {

int RowSequence::GetItemIndex(const ListRow* row) const {
  const auto found = std::find_if(m_Items.begin(), m_Items.end(), [&](const Listed& item) { return item.row == row; });
  // The null check matters because the reference to a destroyed row may compare equal to null.
  return row && found != m_Items.end() ? static_cast<int>(found - m_Items.begin()) : -1;
}

ListRow* RowSequence::RowAt(int index) const {
  if (index < 0 || index >= GetItemCount()) {
    throw Error("index {} is out of range: {} has {} rows", index, component().name(), GetItemCount());
  }
  return m_Items[index].row.get();
}

LuaTableRef RowSequence::GetItemByIndex(int index) const {
  const ListRow* row = RowAt(index);
  return row ? FindItemTable(*row) : nullptr;
}

ListRow& RowSequence::InstantiateRow(const ListRow& rowTemplate, Transform* parent) {
  ListRow& row = Instantiate(rowTemplate, parent);
  row.object().SetActive(true);
  row.transform().SetLocalPosition({});
  row.transform().SetLocalScale(Vector3(1));
  return row;
}

LuaTableRef RowSequence::AppendRow(ListRow& row) {
  LuaTableRef table = InitRow(row);
  List(row);
  return table;
}

void RowSequence::List(ListRow& row, int position) {
  // In a list of three, position 9 inserts at 3 and position -2 at 0.
  m_Items.insert(m_Items.begin() + std::clamp(position, 0, GetItemCount()), {row, row.hashCode()});
}

bool RowSequence::Unlist(const ListRow& row) {
  const int index = GetItemIndex(&row);
  if (index >= 0) m_Items.erase(m_Items.begin() + index);
  return index >= 0;
}

void RowSequence::DestroyRow(ListRow& row) {
  // The entry is found through the row's hash code, so it goes before the object does.
  if (Unlist(row)) DropItemTable(row);
  Destroy(row.object());
}

std::vector<ListRow*> RowSequence::ForgetRows() {
  std::vector<ListRow*> rows;
  // The list is already empty while the loop runs over the old rows.
  for (const Listed& item : std::exchange(m_Items, {})) {
    // Uses the number kept at listing, as the row itself may be gone.
    if (luaItemsTable()) luaItemsTable().Set(item.hashCode, nullptr);
    if (item.row) rows.push_back(item.row.get());
  }
  return rows;
}

void RowSequence::DestroyRows() {
  for (const ListRow* row : ForgetRows()) Destroy(row->object());
}

}  // namespace orbis
