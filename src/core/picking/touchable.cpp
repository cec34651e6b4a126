/*
 * Finds the touchable object that a ray hits first. Touchables enter a controller's list through
 * SetParent, on waking or by a direct call, and leave it when they are destroyed; Raycast then
 * tests the list. Two services each hold a controller: the first one created, and the one that
 * waking objects join. They are the same object only if Shared made the first controller or the
 * instance was set to it.
 */
#include "core/picking/touchable.h"

#include "core/input/input_lock.h"
#include "core/objects/root_objects.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

struct FirstController {
  std::shared_ptr<TouchableController> instance;
};

struct SharedController {
  std::shared_ptr<TouchableController> controller;
};

}  // namespace

void TouchableController::Describe(TypeBuilder<TouchableController>& type) {
  // Construction goes through Create, so a controller made by a script can become the instance
  // too.
  type.Constructor(&Create)
      .StaticProperty(
          "instance", [] { return instance(); },
          [](std::shared_ptr<TouchableController> controller) { instance() = std::move(controller); })
      .Property("distance", &TouchableController::distance)
      .Property("testRay", &TouchableController::testRay)
      .Method("Add", &TouchableController::Add)
      .Method("Remove", &TouchableController::Remove)
      .Method("Raycast", &TouchableController::Raycast)
      .Method("Update", [](TouchableController&) {});
}

std::shared_ptr<TouchableController> TouchableController::Create() {
  auto controller = std::make_shared<TouchableController>();
  // Fills the slot only while it is empty; later controllers leave it alone, but once it is set to
  // null the next one takes it.
  if (!instance()) instance() = controller;
  return controller;
}

std::shared_ptr<TouchableController>& TouchableController::instance() { return Service<FirstController>().instance; }

const std::shared_ptr<TouchableController>& TouchableController::Shared() {
  std::shared_ptr<TouchableController>& shared = Service<SharedController>().controller;
  if (!shared) shared = Create();
  return shared;
}

// Does not look for duplicates, while Remove takes off one entry; SetParent keeps the two paired.
void TouchableController::Add(TouchableObject& obj) { m_List.emplace_back(obj); }

void TouchableController::Remove(const TouchableObject& obj) {
  if (const auto found = std::find(m_List.begin(), m_List.end(), &obj); found != m_List.end()) m_List.erase(found);
}

Ref<TouchableObject> TouchableController::Raycast(const Ray& ray) {
  // Returns before testRay is set, so during a lock it keeps the last ray that was really tested.
  if (InputLock::IsLocked()) return nullptr;
  testRay = ray;
  // What a script has added by hand does not leave by itself.
  std::erase_if(m_List, std::mem_fn(&RefBase::expired));

  Ref<TouchableObject> best;
  float bestDistance = kInfinity;
  for (const Ref<TouchableObject>& candidate : m_List) {
    // Looks at the object's own active flag, not at those of its parents. An object without a
    // collider cannot be hit.
    if (!candidate->object().activeSelf() || !candidate->visible() || !candidate->TouchCollider()) continue;
    const std::optional<RaycastHit> hit = candidate->TouchCollider()->Raycast(ray, distance);
    // An equal distance does not replace the best: with hits at 5, 3 and 3, the second object
    // wins.
    if (!hit || hit->distance >= bestDistance) continue;
    best = candidate;
    bestDistance = hit->distance;
  }
  return best;
}

bool RendererVisibleChecker::visible() const {
  const Renderer* renderer = object().GetComponent<Renderer>();
  // Without a renderer the answer is false, so a checker on such an object keeps it from being
  // picked.
  return renderer && renderer->isVisible();
}

void TouchableObject::Describe(TypeBuilder<TouchableObject>& type) {
  type.Stored("_visibleChecker", &TouchableObject::m_VisibleChecker)
      .Stored("_touchCollider", &TouchableObject::m_TouchCollider)
      .Property("TouchCollider", &TouchableObject::m_TouchCollider)
      .Field("Tag", &TouchableObject::Tag)
      .Property("Controller", &TouchableObject::Controller)
      .Property("visible", &TouchableObject::visible)
      .Method("SetParent", &TouchableObject::SetParent)
      .Method("SetColliderObject", &TouchableObject::SetColliderObject);
}

void TouchableObject::SetParent(std::shared_ptr<TouchableController> newController) {
  // Stops a repeated call from listing the object twice in the same controller.
  if (newController == m_Controller) return;
  // Leaves the old controller before the pointer is replaced, since that pointer may be the last
  // one keeping it alive.
  if (m_Controller) m_Controller->Remove(*this);
  m_Controller = std::move(newController);
  if (m_Controller) m_Controller->Add(*this);
}

void TouchableObject::SetColliderObject(const SceneObject& colliderObject) {
  // Replaces the former collider even if the new object has none, which makes this one unpickable.
  m_TouchCollider = colliderObject.GetComponent<Collider>();
}

void TouchableObject::Awake() {
  // An object that wakes before the root joins no controller by itself and needs a later
  // SetParent.
  if (RootObjects::instance().root) SetParent(TouchableController::Shared());
}

}  // namespace orbis
