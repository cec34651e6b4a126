/*
 * Makes the easing kinds, the tween and the transform tweens known by name to a type registry.
 */
#include "engine/tween/registration.h"

#include "engine/reflect/enum_names.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"

namespace orbis {

void RegisterTweenTypes(TypeRegistry& types) {
  // The names carry no numbers, so they must stand in the order in which the enum declares its
  // kinds: one added there needs its name at the same position here.
  AddEnumInOrder<Ease>(types, "Engine.Ease",
                       "Unset Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad "
                       "InCubic OutCubic InOutCubic InQuart OutQuart InOutQuart InQuint OutQuint InOutQuint "
                       "InExpo OutExpo InOutExpo InCirc OutCirc InOutCirc InElastic OutElastic InOutElastic "
                       "InBack OutBack InOutBack InBounce OutBounce InOutBounce "
                       "Flash InFlash OutFlash InOutFlash Zero Custom");
  types.Add<Tween, Waitable>("Engine.Tween");
  // A function pointer carries no default arguments, so the defaults in the header are repeated
  // here.
  types.Add<Transform, Component>("Engine.Transform")
      .Method("DOMove", &DOMove)
      .Method("DOLocalMove", &DOLocalMove)
      .Method("DOScale", &DOScale)
      .Method("DORotate", &DORotate)
      .Method("DOLocalRotate", &DOLocalRotate)
      .Method("DOLookAt", &DOLookAt)
      .Defaults(false)
      .Method("DOJump", &DOJump)
      .Method("DOShakePosition", &DOShakePosition)
      .Defaults(10, 90, true);
}

}  // namespace orbis
