#include "ui/panels/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/panels/ui_base_touch.h"
#include "ui/panels/ui_controller.h"

namespace orbis {

void RegisterPanelTypes(TypeRegistry& types) {
  types.Add<UIBase, Component>("UIBase");
  types.Add<UIBaseTouch, UIBase>("UIBaseTouch");
  // The global of the plain name is the scripts' own module, which holds the panels' tables.
  types.Add<UIController>("Game.UIController");
}

}  // namespace orbis
