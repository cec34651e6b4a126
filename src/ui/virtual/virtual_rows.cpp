/*
 * Implements what the virtual views' controllers share: the scroll rect, found on first use and
 * then kept, and the fill, which calls one Lua function for an item and turns a thrown error into
 * a console error.
 */
#include "ui/virtual/virtual_rows.h"

#include "engine/scene/scene_object.h"

namespace orbis {

void VirtualRows::SetData(const LuaTableRef& table) {
  RowHost::SetData(table);
  table.Set("scrollrect", Ref<Component>(scrollRect()));
}

ScrollRect* VirtualRows::scrollRect() {
  // A lookup that finds nothing is not remembered, so the next call looks again.
  if (!m_ScrollRect) m_ScrollRect = component().object().GetComponent<ScrollRect>();
  return m_ScrollRect.get();
}

void VirtualRows::Fill(const ListRow& item, const std::string& fillName, int index, bool missingIsError) const {
  if (!luaTable()) return;
  const LuaFunctionRef fill = FindHandler(fillName);
  if (!fill) return missingIsError ? Console::Error("luaCall is null") : Console::Warning("luaCall is null");
  try {
    if (const LuaTableRef table = FindItemTable(item)) fill.Call(table, index + 1);
  } catch (const std::exception& error) {
    // The item stays unfilled and the others are still asked for.
    Console::Error(fmt::format("{}: {}", fillName, error.what()));
  }
}

}  // namespace orbis
