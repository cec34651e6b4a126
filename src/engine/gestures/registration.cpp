/*
 * Registers the gesture types under their engine names, each class with its base. Gesture and
 * TransformGestureBase come ahead of the types that name them as base.
 */
#include "engine/gestures/registration.h"

#include "engine/gestures/touch_manager.h"
#include "engine/gestures/transform_gestures.h"
#include "engine/reflect/enum_names.h"

namespace orbis {

void RegisterGestureTypes(TypeRegistry& types) {
  // The names are passed without values, so they have to keep the order of the enumerators in
  // GestureState: Ended is fifth in both.
  AddEnumInOrder<GestureState>(types, "Engine.GestureState", "Idle Possible Began Changed Ended Cancelled Failed");
  // Here each name is paired with its value, so the order is free.
  types.AddEnum<TransformType>("Engine.TransformType",
                               {{"Translation", kTranslation}, {"Rotation", kRotation}, {"Scaling", kScaling}});
  types.Add<TouchManager, Component>("Engine.TouchManager");
  types.Add<Gesture, Component>("Engine.Gesture");
  types.Add<TapGesture, Gesture>("Engine.TapGesture");
  types.Add<TransformGestureBase, Gesture>("Engine.TransformGestureBase");
  types.Add<ScreenTransformGesture, TransformGestureBase>("Engine.ScreenTransformGesture");
  types.Add<TransformGesture, TransformGestureBase>("Engine.TransformGesture");
  types.Add<PinnedTransformGesture, TransformGestureBase>("Engine.PinnedTransformGesture");
}

}  // namespace orbis
