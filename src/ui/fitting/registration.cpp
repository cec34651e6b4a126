/*
 * Adds the line layouts, the size recorders and the screen fitter to the type registry, with base
 * types ahead of the types derived from them.
 */
#include "ui/fitting/registration.h"

#include "engine/reflect/enum_names.h"
#include "ui/fitting/line_controls.h"
#include "ui/fitting/screen_fitter.h"
#include "ui/fitting/size_controls.h"

namespace orbis {

void RegisterFittingTypes(TypeRegistry& types) {
  types.Add<RectTrasformControl, Component>("RectTrasformControl").NotExported();
  types.Add<HorizontalRectTrasformControl, RectTrasformControl>("HorizontalRectTrasformControl");
  types.Add<VerticalRectTrasformControl, RectTrasformControl>("VerticalRectTrasformControl");
  types.Add<ChildInfo>("ChildInfo");
  types.Add<SizeControl, Component>("SizeControl").NotExported();
  types.Add<HorizontalSizeControl, SizeControl>("HorizontalSizeControl");
  types.Add<VerticalSizeControl, SizeControl>("VerticalSizeControl");
  // The names are listed in the order of the enumerators, NONE at 0 up to VIVO at 5, so an
  // addition needs the same position in both.
  AddEnumInOrder<ENotchType>(types, "ENotchType", "NONE IPX MI8 OPPO HUAWEI VIVO");
  types.Add<ScreenFitter, Component>("ScreenFitter");
}

}  // namespace orbis
