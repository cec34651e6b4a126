/*
 * Adds the canvas controls and the enums they use to a type registry, each under a name that
 * starts with "Engine.". A base that is registered here comes ahead of the types that derive from
 * it, so Selectable leads and Scroller precedes both scroll views. Keep that order when adding a
 * control.
 */
#include "engine/canvas/controls/registration.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/recycling_scroll_view.h"
#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/reflect/enum_names.h"

namespace orbis {

void RegisterControlTypes(TypeRegistry& types) {
  types.Add<Selectable, UIBehaviour>("Engine.Selectable");
  types.Add<Button, Selectable>("Engine.Button")
      .Field("onClick", &Button::onClick)
      .Method("OnPointerClick", &Button::OnPointerClick);
  types.Add<Toggle, Selectable>("Engine.Toggle");
  types.Add<ToggleGroup, UIBehaviour>("Engine.ToggleGroup");

  // Names go by position: a direction put in the middle of the enum needs its name at the same
  // place in this string.
  AddEnumInOrder<TrackDirection>(types, "Engine.TrackDirection", "LeftToRight RightToLeft BottomToTop TopToBottom");
  types.Add<TrackControl, Selectable>("Engine.TrackControl");
  types.Add<Slider, TrackControl>("Engine.Slider");
  types.Add<Scrollbar, TrackControl>("Engine.Scrollbar");

  AddEnumInOrder<MovementType>(types, "Engine.MovementType", "Unrestricted Elastic Clamped");
  // ScrollRect and RecyclingScrollView each list the shared scrolling fields again in their own
  // Describe.
  types.Add<Scroller, UIBehaviour>("Engine.Scroller").NotExported();
  types.Add<ScrollRect, Scroller>("Engine.ScrollRect");
  types.Add<CellPool, Component>("Engine.CellPool");
  types.Add<RecyclingScrollView, Scroller>("Engine.RecyclingScrollView");

  types.Add<Dropdown, Selectable>("Engine.Dropdown");
  types.Add<DropdownBlocker, Graphic>("Engine.DropdownBlocker").NotExported();

  AddEnumInOrder<ContentType>(types, "Engine.ContentType",
                              "Standard IntegerNumber DecimalNumber Alphanumeric Password");
  types.Add<InputField, Selectable>("Engine.InputField");
  types.Add<TextMarks, Graphic>("Engine.TextMarks").NotExported();
}

}  // namespace orbis
