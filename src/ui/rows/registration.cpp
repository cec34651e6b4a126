/*
 * Enters the three row component types into the registry, ListRow before the ListItem that names
 * it as base.
 */
#include "ui/rows/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/rows/list_controller.h"

namespace orbis {

void RegisterRowTypes(TypeRegistry& types) {
  types.Add<ListRow, Component>("ListRow");
  types.Add<ListItem, ListRow>("ListItem");
  types.Add<ListController, Component>("ListController");
}

}  // namespace orbis
