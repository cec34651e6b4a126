#pragma once

#include <vector>

#include "ui/rows/row_host.h"

namespace orbis {

/// A list that keeps its rows in the order in which they came. Positions count from 0.
class RowSequence : public RowHost {
 public:
  int GetItemCount() const { return static_cast<int>(m_Items.size()); }
  /// -1 for a row that is not in the list.
  int GetItemIndex(const ListRow* row) const;
  /// Both throw for a position out of range, and answer nothing for a row that has been destroyed by someone else.
  ListRow* RowAt(int index) const;
  LuaTableRef GetItemByIndex(int index) const;

 protected:
  using RowHost::RowHost;

  /// An active copy of the template's object at the origin of `parent`; it is not in the list yet.
  static ListRow& InstantiateRow(const ListRow& rowTemplate, Transform* parent);

  /// Gives the row its item table, which is answered, and lists it last.
  LuaTableRef AppendRow(ListRow& row);
  // These two only change the order, and leave "items" alone.
  void List(ListRow& row) { m_Items.push_back({row, row.hashCode()}); }
  /// At that position, which is clamped to the list.
  void List(ListRow& row, int position);
  /// False for a row that is not in the list.
  bool Unlist(const ListRow& row);

  /// Takes it out of the list and out of "items" if it is there, and destroys its object in any case.
  void DestroyRow(ListRow& row);
  /// Takes all rows out of the list and out of "items", and answers those that still exist.
  std::vector<ListRow*> ForgetRows();
  void DestroyRows();

 private:
  struct Listed {
    Ref<ListRow> row;
    /// Kept apart, so that the entry of a row that is gone can still be dropped.
    int hashCode;
  };

  std::vector<Listed> m_Items;
};

}  // namespace orbis
