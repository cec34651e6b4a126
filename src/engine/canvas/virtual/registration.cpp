/*
 * Registers the virtual list and grid views, with the item, parameter and enum types they use,
 * under their Engine names. VirtualView is added before the two views that name it as their base.
 */
#include "engine/canvas/virtual/registration.h"

#include "engine/canvas/virtual/virtual_grid_view.h"
#include "engine/canvas/virtual/virtual_list_view.h"
#include "engine/reflect/enum_names.h"

namespace orbis {

void RegisterVirtualViewTypes(TypeRegistry& types) {
  AddEnumInOrder<ListArrangement>(types, "Engine.ListArrangement", "TopToBottom LeftToRight");
  types.Add<VirtualListInitParam>("Engine.VirtualListInitParam");
  types.Add<VirtualItem, Component>("Engine.VirtualItem");
  types.Add<VirtualView, UIBehaviour>("Engine.VirtualView").NotExported();
  types.Add<VirtualListView, VirtualView>("Engine.VirtualListView");
  types.Add<VirtualGridView, VirtualView>("Engine.VirtualGridView");
}

}  // namespace orbis
