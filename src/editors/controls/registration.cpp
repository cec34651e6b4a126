/*
 * Makes the colour pad, the colour picker and the file dialog known to a type registry, each with
 * its base type.
 */
#include "editors/controls/registration.h"

#include "editors/controls/color_picker.h"
#include "editors/controls/file_dialog.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterEditorControlTypes(TypeRegistry& types) {
  types.Add<ColorPad, Graphic>("ColorPad");
  types.Add<ColorPicker, Component>("ColorPicker");
  types.Add<FileDialog, Component>("FileDialog");
}

}  // namespace orbis
