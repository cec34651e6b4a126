#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/panels/ui_base.h"
#include "ui/rows/list_row.h"

namespace orbis {

/// Where the row events of one kind of list differ from those of the plain list.
struct RowEventRules {
  /// A click is first reported to the panel, and its handler gets the control after the item table. Otherwise the panel
  /// hears nothing and the item table is the only argument.
  bool reportsClicks = true;
  /// The panel hears of clicks even while the list has no table.
  bool reportsWhenUnbound = false;
  /// A row that has no entry in "items" calls no handler, rather than one with nil.
  bool needsItemTable = false;
};

/// The Lua side of every list; a list's component derives from it after its component base. The list table holds
/// "component", the handlers, and in "items" each row's item table under the row's identity number.
class RowHost {
 public:
  virtual ~RowHost() = default;

  Component& component() const { return m_Component; }
  /// The nearest panel on the list's object or above it, or null.
  UIBase* uibase();
  /// Both are empty until the list is bound.
  const LuaTableRef& luaTable() const { return m_LuaTable; }
  const LuaTableRef& luaItemsTable() const { return m_LuaItemsTable; }

  /// Called by the binder. A list with entries of its own adds them afterwards.
  virtual void SetData(const LuaTableRef& table);

  /// Empty when the row has no entry.
  LuaTableRef FindItemTable(const ListRow& row) const;
  /// Makes the entry if it is missing. Throws while the list is not bound.
  LuaTableRef GetCreateItemTable(const ListRow& row) const;
  /// The same, and has the row join the list with that table.
  LuaTableRef InitRow(ListRow& row);
  void DropItemTable(const ListRow& row) const;

  /// A click on a button or a text in a row.
  void OnRowClick(const ListRow& row, const Component& control);
  /// Co-calls "On" + the control's name + `ending`, if there is one, with the item table and then `values`.
  void OnRowEvent(const ListRow& row, const Component& control, std::string_view ending, std::vector<LuaValue> values);

 protected:
  explicit RowHost(Component& component, RowEventRules rules = {}) : m_Component(component), m_Rules(rules) {}

  /// Empty when the list table has no such function, and while there is no list table.
  LuaFunctionRef FindHandler(std::string_view name) const;
  /// Does nothing without that function.
  void CoCallHandler(std::string_view name, std::vector<LuaValue> arguments = {}) const;

 private:
  Component& m_Component;
  RowEventRules m_Rules;
  Ref<UIBase> m_UIBase;
  LuaTableRef m_LuaTable;
  LuaTableRef m_LuaItemsTable;
};

}  // namespace orbis
