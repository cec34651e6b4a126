/*
 * Adds the types of the virtual lists to the type registry that the caller passes in: the
 * enumeration of list types first, then the item components, then the two controllers, each under
 * its own C++ name.
 */
#include "ui/virtual/registration.h"

#include "engine/reflect/enum_names.h"
#include "ui/virtual/loop_grid_view_controller.h"
#include "ui/virtual/loop_list_view_controller.h"

namespace orbis {

void RegisterVirtualListTypes(TypeRegistry& types) {
  AddEnumInOrder<LoopListType>(types, "LoopListType", "ListView GridView PageView");
  types.Add<LoopListViewItem, ListRow>("LoopListViewItem");
  types.Add<LoopGridItem, ListRow>("LoopGridItem");
  types.Add<LoopListRowItem, Component>("LoopListRowItem");
  types.Add<LoopListIndexItem, Component>("LoopListIndexItem");
  types.Add<LoopListViewController, Component>("LoopListViewController");
  types.Add<LoopGridViewController, Component>("LoopGridViewController");
}

}  // namespace orbis
