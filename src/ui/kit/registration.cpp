/*
 * Enters the kit's types in a type registry under fixed names. RefreshController is a template, so
 * the name belongs to its int form alone.
 */
#include "ui/kit/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/kit/color_group.h"
#include "ui/kit/deferred_calls.h"
#include "ui/kit/sprite_container.h"

namespace orbis {

void RegisterKitTypes(TypeRegistry& types) {
  types.Add<ColorGroup, Component>("ClientUpgrade.ColorGroup");
  types.Add<KeyFrame>("ClientUpgrade.UI.KeyFrame");
  types.Add<SpriteContainer, Component>("ClientUpgrade.UI.SpriteContainer");
  types.Add<RefreshController<int>, Component>("ClientUpgrade.RefreshController").NotExported();
}

}  // namespace orbis
