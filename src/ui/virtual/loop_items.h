#pragma once

#include <vector>

#include "engine/canvas/layout/layout_element.h"
#include "ui/rows/list_row.h"

namespace orbis {

class Text;

/// What a virtual list shows at each place: a row of data, a page, or a line of grid items.
enum class LoopListType { ListView, GridView, PageView };

/// An item of a `LoopListViewController`.
class LoopListViewItem : public ListRow {
 public:
  static void Describe(TypeBuilder<LoopListViewItem>& type);

  LoopListViewItem() : ListRow(RowKind::VirtualList) {}

  const LuaTableRef& GetLuaTable() const { return luaItemTable(); }
  /// The one on its object, or null.
  ContentSizeFitter* ContentFitter();
  /// For templates to wire: a text that is clicked counts as a button of its name.
  void OnTextClick(Text& text);

 private:
  Ref<ContentSizeFitter> m_ContentSizeFitter;
};

/// An item of a `LoopGridViewController`.
class LoopGridItem : public ListRow {
 public:
  static void Describe(TypeBuilder<LoopGridItem>& type);

  LoopGridItem() : ListRow(RowKind::VirtualGrid) {}

  const LuaTableRef& GetLuaTable() const { return luaItemTable(); }
  ContentSizeFitter* ContentFitter();

 private:
  Ref<ContentSizeFitter> m_ContentSizeFitter;
};

class LoopListViewController;

/// A line of a virtual list in grid mode, which holds several items side by side.
class LoopListRowItem : public Component {
 public:
  static void Describe(TypeBuilder<LoopListRowItem>& type);

  /// Has each item join the list with its own table in `luaItemsTable`.
  void Init(LoopListViewController& parent, const LuaTableRef& luaItemsTable);

  /// Set on the template: at least as many as the list puts in a line.
  std::vector<Ref<LoopListViewItem>> mItemList;
};

/// Marks an item template with the kind of list that it is made for.
class LoopListIndexItem : public Component {
 public:
  static void Describe(TypeBuilder<LoopListIndexItem>& type);

  LoopListType m_LoopListType = LoopListType::ListView;
};

}  // namespace orbis
