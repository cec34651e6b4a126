#include "ui/image/registration.h"

#include "engine/reflect/enum_names.h"
#include "ui/image/image_number.h"
#include "ui/image/l_image.h"

namespace orbis {

void RegisterImageWidgetTypes(TypeRegistry& types) {
  AddEnumInOrder<ShapeType>(types, "ShapeType", "None Square Circle");
  AddEnumInOrder<ShapeAnchors>(types, "ShapeAnchors",
                               "Center Top Bottom Left Right TopLeft TopRight BottomLeft BottomRight");
  types.Add<LImage, Image>("LImage");
  AddEnumInOrder<ImageNumType>(types, "ImageNumType", "None Hit Heal CritHit ParHit");
  types.Add<ImageNumber, Component>("ImageNumber");
}

}  // namespace orbis
