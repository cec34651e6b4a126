/*
 * Registers the keys, buttons, pointers and the input service under their "Engine." names for
 * reflection.
 */
#include "engine/input/registration.h"

#include "engine/input/input.h"
#include "engine/reflect/enum_names.h"

namespace orbis {

void RegisterInputTypes(TypeRegistry& types) {
  // Names pair with enumerators by position, so a key inserted into KeyCode needs its name at the
  // same place here.
  AddEnumInOrder<KeyCode>(types, "Engine.KeyCode",
                          "None A B C D E F G H I J K L M N O P Q R S T U V W X Y Z "
                          "Alpha0 Alpha1 Alpha2 Alpha3 Alpha4 Alpha5 Alpha6 Alpha7 Alpha8 Alpha9 "
                          "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 Space Tab Return Backspace Delete Escape "
                          "LeftArrow RightArrow UpArrow DownArrow Home End "
                          "LeftShift RightShift LeftControl RightControl LeftAlt RightAlt");
  AddEnumInOrder<PointerButton>(types, "Engine.PointerButton", "Left Right Middle");
  // Pointer's fields are offered for reading only.
  types.Add<Pointer>("Engine.Pointer")
      .ReadOnly("id", &Pointer::id)
      .ReadOnly("position", &Pointer::position)
      .ReadOnly("pressPosition", &Pointer::pressPosition)
      .ReadOnly("delta", &Pointer::delta)
      .ReadOnly("pressed", &Pointer::pressed)
      .ReadOnly("released", &Pointer::released)
      .ReadOnly("cancelled", &Pointer::cancelled);
  // Input lists its own members in Input::Describe.
  types.Add<Input>("Engine.Input");
}

}  // namespace orbis
