/*
 * Two components that follow others each frame. ObjectTransfer drives a list of bound objects from
 * its own Update, OnEnable, OnDisable and OnDestroy, while PositionSynchronizer moves only itself
 * and shares its Update with the target setter.
 */
#include "core/objects/object_followers.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void ObjectTransfer::AddBinder(SceneObject& go) {
  const auto holdsIt = [&](const Binder& binder) { return binder.object.get() == &go; };
  if (std::none_of(m_BinderList.begin(), m_BinderList.end(), holdsIt)) {
    // The anchor is the parent at this moment. An object without a parent gets a null anchor, so
    // it is turned but not moved.
    m_BinderList.push_back({go, go.transform().parent()});
  }
}

void ObjectTransfer::Update() {
  // Drops objects that are gone first, so the loop below can use each object without a test.
  std::erase_if(m_BinderList, [](const Binder& binder) { return !binder.object; });
  for (const Binder& binder : m_BinderList) {
    if (binder.anchor) binder.object->transform().SetPosition(binder.anchor->position());
    binder.object->transform().SetRotation(transform().rotation());
  }
}

void ObjectTransfer::OnDestroy() {
  for (const Binder& binder : m_BinderList) {
    if (binder.object) Destroy(*binder.object);
  }
}

void ObjectTransfer::ShowObjects(bool shown) {
  // A copy, because activation may run code that binds further objects and so reallocates the
  // list.
  for (const Binder& binder : std::vector(m_BinderList)) {
    if (binder.object) binder.object->SetActive(shown);
  }
}

void PositionSynchronizer::Describe(TypeBuilder<PositionSynchronizer>& type) {
  // The stored name is tied to the member itself, whereas setting the property goes through
  // SetTarget and moves the object.
  type.Stored("mTarget", &PositionSynchronizer::m_Target)
      .Property("target", &PositionSynchronizer::target, &PositionSynchronizer::SetTarget)
      .NotExported();
}

void PositionSynchronizer::SetTarget(Ref<Transform> target) {
  m_Target = std::move(target);
  Update();
}

void PositionSynchronizer::Update() {
  // Leaves the transform untouched when it is already there; without a target the object stays
  // where it is.
  if (m_Target && !SamePoint(transform().position(), m_Target->position())) {
    transform().SetPosition(m_Target->position());
  }
}

}  // namespace orbis
