/*
 * Binds a list component to its Lua table and carries row events into it. SetData keeps the list
 * table and its "items"; InitRow then gives a row an entry there under its hash code. OnRowClick
 * and OnRowEvent find that entry again and hand it to a handler that is looked up by name at each
 * event.
 */
#include "ui/rows/row_host.h"

#include <fmt/format.h>

#include "core/lua/co_call_runner.h"
#include "core/lua/lua_table_expand.h"
#include "engine/base/error.h"
#include "engine/scene/scene_object.h"

namespace orbis {

UIBase* RowHost::uibase() {
  // A miss is not kept, so the search runs again at the next call.
  if (!m_UIBase) m_UIBase = m_Component.object().GetComponentInParent<UIBase>(true);
  return m_UIBase.get();
}

void RowHost::SetData(const LuaTableRef& table) {
  m_LuaTable = table;
  table.Set("component", Ref<Component>(m_Component));
  m_LuaItemsTable = LuaTableExpand::GetCreateTable(table, "items");
}

LuaTableRef RowHost::FindItemTable(const ListRow& row) const {
  return m_LuaItemsTable ? LuaTableExpand::GetTable(m_LuaItemsTable, row.hashCode()) : nullptr;
}

LuaTableRef RowHost::GetCreateItemTable(const ListRow& row) const {
  if (!m_LuaItemsTable) throw Error("the list {} is not bound to a Lua table", m_Component.name());
  return LuaTableExpand::GetCreateTable(m_LuaItemsTable, row.hashCode());
}

LuaTableRef RowHost::InitRow(ListRow& row) {
  LuaTableRef table = GetCreateItemTable(row);
  row.Init(*this, table);
  return table;
}

void RowHost::DropItemTable(const ListRow& row) const {
  if (m_LuaItemsTable) m_LuaItemsTable.Set(row.hashCode(), nullptr);
}

void RowHost::OnRowClick(const ListRow& row, const Component& control) {
  if (!m_Rules.reportsClicks) return OnRowEvent(row, control, "Click", {});
  UIBase* panel = m_LuaTable || m_Rules.reportsWhenUnbound ? uibase() : nullptr;
  // The panel hears first, whether or not the row has an entry or the table a handler.
  if (panel) panel->OnItemButtonClick(control.name());
  OnRowEvent(row, control, "Click", {control});
}

void RowHost::OnRowEvent(const ListRow& row, const Component& control, std::string_view ending,
                         std::vector<LuaValue> values) {
  const LuaTableRef item = FindItemTable(row);
  if (!item && m_Rules.needsItemTable) return;
  // An empty item table still takes the first place, so the other arguments never shift.
  values.insert(values.begin(), item);
  // A control named "Buy" with the ending "Click" calls "OnBuyClick".
  CoCallHandler(fmt::format("On{}{}", control.name(), ending), std::move(values));
}

LuaFunctionRef RowHost::FindHandler(std::string_view name) const {
  return m_LuaTable ? LuaTableExpand::GetLuaFunction(m_LuaTable, name) : nullptr;
}

void RowHost::CoCallHandler(std::string_view name, std::vector<LuaValue> arguments) const {
  if (LuaFunctionRef handler = FindHandler(name)) {
    CoCallRunner::instance().LuaCoCall(CoCallFucntion{std::move(handler), "", std::move(arguments)});
  }
}

}  // namespace orbis
