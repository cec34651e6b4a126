/*
 * Runs naming checks on one object or a whole tree, reporting each verdict through a virtual hook
 * and then an event.
 */
#include "ui/binding/naming_checks.h"

namespace orbis {

bool ObjectChecker::Check(SceneObject& object) {
  const bool passes = OnCheck(object);
  if (passes) {
    OnPass(object);
    onPass.Invoke(object);
  } else {
    OnNotPass(object);
    onNotPass.Invoke(object);
  }
  return passes;
}

void ObjectCheckerSet::Check(SceneObject& object) const {
  for (const auto& checker : mCheckerList) checker->Check(object);
}

// Recursion visits parents first; a leaf ends it, having no children to loop over.
void ObjectCheckerSet::Check(const Transform& transform) const {
  Check(transform.object());
  for (int index = 0; index < transform.childCount(); ++index) Check(transform.GetChild(index));
}

}  // namespace orbis
