#include "ui/panels/registration.h"

#include "core/content/resource_controller.h"
#include "engine/reflect/type_builder.h"
#include "ui/panels/panel_loading.h"
#include "ui/panels/ui_base_touch.h"
#include "ui/panels/ui_controller.h"

namespace orbis {

void RegisterPanelTypes(TypeRegistry& types) {
  types.Add<UIBase, Component>("UIBase");
  types.Add<UIBaseTouch, UIBase>("UIBaseTouch");
  // The global of the plain name is the scripts' own module, which holds the panels' tables.
  types.Add<UIController>("Game.UIController");
  // Content loading is described below the interface; these of its loads hand out panels and image widgets.
  auto resources = types.Add<ResourceController>("Game.ResourceController");
  PanelLoading::DescribeOn(resources);
}

}  // namespace orbis
