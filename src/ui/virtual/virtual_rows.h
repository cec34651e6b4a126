#pragma once

#include <string>

#include "engine/base/console.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/virtual/virtual_item.h"
#include "ui/lists/scrolling_rows.h"

namespace orbis {

/// What the controllers of the virtual views share: the scroll view's events, and the first use and the fill of each
/// item that the view hands out. The list table also holds "scrollrect", the scroll view.
class VirtualRows : public ScrollEvents<RowHost> {
 public:
  void SetData(const LuaTableRef& table) override;
  /// The one on the list's object, or null.
  ScrollRect* scrollRect();
  /// Wired from the scroll view.
  void OnValueChange(Vector2 value) { ReportValue(value, scrollRect() && scrollRect()->vertical); }

 protected:
  using ScrollEvents::ScrollEvents;

  /// The holder's `Item`, which joins the list with its item table the first time it is handed out; null, and an
  /// error, when the holder's template has none.
  template <class Item>
  Item* Prepare(VirtualItem& holder) {
    auto* item = holder.object().template GetComponent<Item>();
    if (!item) {
      Console::Error(fmt::format("{}: the item template {} has no {}", component().name(), holder.templateName,
                                 TypeOf<Item>().shortName()));
      return nullptr;
    }
    // A list whose table has gone with its Lua state, as in the frames of a restart, hands its items out unbound.
    if (!holder.isInitHandlerCalled && luaTable()) {
      holder.isInitHandlerCalled = true;
      InitRow(*item);
    }
    return item;
  }

  /// Calls the list table's function `fillName` directly with the item's table and `index` + 1, if the item has a
  /// table. Without that function it says "luaCall is null": as an error with `missingIsError`, else as a warning.
  void Fill(const ListRow& item, const std::string& fillName, int index, bool missingIsError) const;

 private:
  Ref<ScrollRect> m_ScrollRect;
};

}  // namespace orbis
