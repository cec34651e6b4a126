/*
 * Empties a transform, or keeps a child under it that cancels its rotation.
 */
#include "core/scene/children.h"

#include "engine/scene/scene_object.h"

namespace orbis {

void DestroyChildren(Transform& t) {
  for (const Transform* child : t.children()) Destroy(child->object());
  // This has to follow the loop, which reads the list of children that detaching empties.
  t.DetachChildren();
}

Transform& GetInverseNode(Transform& t, InverseReset reset) {
  Transform* inverse = t.Find("Inverse");
  if (!inverse) {
    inverse = &SceneObject::Create("Inverse", &t).transform();
  } else if (reset == InverseReset::Placement) {
    inverse->SetLocalScale(Vector3(1));
    inverse->SetLocalPosition(Vector3(0));
  }
  // Set on every call, as `t` may have turned since: 30 degrees about z there becomes -30 here.
  inverse->SetLocalRotation(glm::inverse(t.localRotation()));
  return *inverse;
}

}  // namespace orbis
