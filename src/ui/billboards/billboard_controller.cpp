/*
 * Keeps a list of billboards, hands them a camera and adjusts them in `UpdateAll`. `Add` links
 * both sides, the list entry and the billboard's `parent`, and `Remove` undoes both. List entries
 * do not keep a billboard alive, so they can expire and are swept out at the start of each
 * `UpdateAll`; code that walks the list elsewhere has to check them.
 */
#include "ui/billboards/billboard_controller.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

struct FirstBillboardController {
  std::shared_ptr<BillboardController> instance;
};

}  // namespace

void BillboardController::Describe(TypeBuilder<BillboardController>& type) {
  type.Constructor(&Create)
      .StaticProperty("instance", &instance)
      .Property("camera", &BillboardController::camera, &BillboardController::SetCamera)
      .Method("Add", &BillboardController::Add)
      .Method("Remove", &BillboardController::Remove)
      .Method("RemoveByTarget", &BillboardController::RemoveByTarget)
      .Method("UpdateChildrenCamera", &BillboardController::UpdateChildrenCamera)
      .Method("UpdateAll", &BillboardController::UpdateAll);
}

// Also the constructor that scripts get. `Add` calls `shared_from_this`, which throws unless a
// `shared_ptr` owns the controller, so create it here and not on the stack.
std::shared_ptr<BillboardController> BillboardController::Create() {
  auto controller = std::make_shared<BillboardController>();
  // Recorded only while the engine runs and no earlier controller holds the place; later ones work
  // but do not become `instance`.
  if (Engine::isRunning() && !instance()) Service<FirstBillboardController>().instance = controller;
  return controller;
}

std::shared_ptr<BillboardController> BillboardController::instance() {
  return Service<FirstBillboardController>().instance;
}

const Ref<Camera>& BillboardController::camera() {
  // The main camera is stored once found, and looked up again only when the reference is empty.
  if (!m_Camera) m_Camera = Camera::main();
  return m_Camera;
}

void BillboardController::SetCamera(Ref<Camera> camera) {
  m_Camera = std::move(camera);
  UpdateChildrenCamera();
}

void BillboardController::Add(Billboard& billboard) {
  // Adding a billboard twice changes nothing, not even a camera it was given in between.
  if (std::find(m_List.begin(), m_List.end(), &billboard) != m_List.end()) return;
  m_List.emplace_back(billboard);
  billboard.parent = shared_from_this();
  // Also turns the billboard to the camera at once, without waiting for the next update.
  billboard.SetCamera(camera());
}

void BillboardController::Remove(Billboard& billboard) {
  std::erase(m_List, &billboard);
  billboard.parent = nullptr;
}

void BillboardController::RemoveByTarget(const SceneObject* object) {
  const auto found = std::find_if(m_List.begin(), m_List.end(), [&](const Ref<Billboard>& billboard) {
    return billboard && billboard->target() && &billboard->target()->object() == object;
  });
  // The argument refers to the billboard and not to the list entry, so it stays valid while
  // `Remove` erases that entry.
  if (found != m_List.end()) Remove(**found);
}

void BillboardController::UpdateChildrenCamera() {
  for (const Ref<Billboard>& billboard : m_List) {
    if (billboard) billboard->SetCamera(camera());
  }
}

void BillboardController::UpdateAll() {
  // One that is destroyed before it has ever been active gets no chance to leave.
  std::erase_if(m_List, std::mem_fn(&Ref<Billboard>::expired));
  // No entry needs a check here, as the expired ones were just erased. Inactive billboards stay
  // listed and are adjusted again once active.
  for (const Ref<Billboard>& billboard : m_List) {
    if (billboard->object().activeSelf()) billboard->Adjust();
  }
}

}  // namespace orbis
