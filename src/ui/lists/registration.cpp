/*
 * Enters the list components, their row types and the pool's enum in the type registry, each under
 * the name given as text and with the base named beside it. A new list type needs its own line
 * here.
 */
#include "ui/lists/registration.h"

#include "engine/reflect/enum_names.h"
#include "ui/lists/button_effect.h"
#include "ui/lists/drag_hand_over.h"
#include "ui/lists/loop_scroll_controller.h"
#include "ui/lists/loop_scroll_pool.h"
#include "ui/lists/pageview_controller.h"
#include "ui/lists/scroll_components.h"
#include "ui/lists/scroll_rect_controller.h"
#include "ui/lists/tabs.h"

namespace orbis {

void RegisterListTypes(TypeRegistry& types) {
  types.Add<ScrollItem, ListRow>("ScrollItem");
  types.Add<ScrollRectController, Component>("ScrollRectController");
  types.Add<Pageview, Scroller>("Pageview");
  types.Add<PageviewItem, ListRow>("PageviewItem");
  // Only the component base is given; `ScrollingRows`, its other base, is not part of the entry.
  types.Add<PageviewController, Component>("PageviewController");

  // The names are matched to the values by position, so they must follow the enum's declaration:
  // INCREMENT is 0 and DOUBLE is 1.
  AddEnumInOrder<PoolInflationType>(types, "PoolInflationType", "INCREMENT DOUBLE");
  types.Add<LoopScrollItemPoolManager, CellPool>("LoopScrollItemPoolManager");
  types.Add<LoopScrollItem, ListRow>("LoopScrollItem");
  types.Add<LoopScrollController, RecyclingScrollView>("LoopScrollController");

  types.Add<ScrollEventControl, Component>("ScrollEventControl");
  types.Add<ScrollControl, Component>("ScrollControl");
  types.Add<ScrollLoopControl, Component>("ScrollLoopControl");
  types.Add<MoveToScrollTest, Component>("MoveToScrollTest");

  // `TabItemBase` is entered before `TabItem`, which names it as its base.
  types.Add<TabItemBase, Component>("TabItemBase");
  types.Add<TabItem, TabItemBase>("TabItem");
  types.Add<TabGroup, Component>("TabGroup");
  types.Add<ScrollRectEventSender, Component>("ScrollRectEventSender");
  types.Add<ButtonEffect, Component>("ButtonEffect");
}

}  // namespace orbis
