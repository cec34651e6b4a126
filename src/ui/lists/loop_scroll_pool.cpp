/*
 * Lends out list cells and parks them under a root object between uses, cloning more when the
 * stock runs low. The manager takes its first child as the template in Awake and builds its Pool
 * from it. Parked cells form a stack whose top is both the next to be lent and the source of new
 * clones, and isPooled tells a parked cell from a lent one.
 */
#include "ui/lists/loop_scroll_pool.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "ui/lists/loop_scroll_controller.h"

namespace orbis {

Pool::Pool(LoopScrollItem* cellTemplate, Transform* root, int initialCount, PoolInflationType type) {
  // Without a template or a root the pool stays empty, and NextAvailableObject returns null.
  if (!cellTemplate || !root) return;
  inflationType = type;
  rootObj = root;
  cloneName = cellTemplate->name();
  // The template is itself the first parked cell, and populatePool counts it: an initialCount of 5
  // makes 4 clones, while 1 or less makes none.
  AddObjectToPool(*cellTemplate);
  populatePool(std::max(initialCount, 1));
}

SceneObject* Pool::NextAvailableObject() {
  // A parked cell that someone destroyed is no cell, and no source to clone from either.
  while (!availableObjStack.empty() && !availableObjStack.back()) availableObjStack.pop_back();
  if (availableObjStack.empty()) return nullptr;
  // Grows while one cell is still parked, since clones need a source. With availableCount() at 1
  // and 5 in use, INCREMENT makes one clone; otherwise the count is 6, which makes 5.
  if (availableObjStack.size() < 2) {
    if (inflationType == PoolInflationType::INCREMENT) {
      populatePool(2);
    } else {
      // Twice what there is, and at least two, so that one stays behind to clone from.
      populatePool(std::max(availableCount() + std::max(objectsInUse, 0), 2));
    }
  }
  Ref<LoopScrollItem> cell = std::move(availableObjStack.back());
  availableObjStack.pop_back();
  ++objectsInUse;
  cell->isPooled = false;
  return &cell->object();
}

void Pool::ReturnObjectToPool(SceneObject& object) {
  auto* cell = object.GetComponent<LoopScrollItem>();
  // A cell that is already parked is ignored, so a second return neither stacks it twice nor
  // lowers objectsInUse again.
  if (!cell || cell->isPooled) return;
  // A cell that was never lent is taken in too, which can bring this below 0; the growth above
  // then reads it as 0.
  --objectsInUse;
  AddObjectToPool(*cell);
}

void Pool::AddObjectToPool(LoopScrollItem& cell) {
  availableObjStack.emplace_back(cell);
  cell.isPooled = true;
  cell.transform().SetParent(rootObj.get(), false);
  cell.transform().SetLocalPosition({});
}

void Pool::populatePool(int count) {
  for (int made = 1; made < count && !availableObjStack.empty() && availableObjStack.back(); ++made) {
    auto& clone = Instantiate(*availableObjStack.back(), rootObj.get());
    clone.SetName(cloneName);
    AddObjectToPool(clone);
  }
}

void LoopScrollItemPoolManager::Describe(TypeBuilder<LoopScrollItemPoolManager>& type) {
  type.Stored("itemObj", &LoopScrollItemPoolManager::itemObj)
      .Field("initializeCount", &LoopScrollItemPoolManager::initializeCount)
      .Field("poolType", &LoopScrollItemPoolManager::poolType)
      .Property("availableCount", &LoopScrollItemPoolManager::availableCount)
      .Property("objectsInUse", &LoopScrollItemPoolManager::objectsInUse)
      .Method("GetObject", &LoopScrollItemPoolManager::GetObject)
      .Method("GetObjectFromPool", &LoopScrollItemPoolManager::GetObjectFromPool)
      .Method("ReturnObject", &LoopScrollItemPoolManager::ReturnObject)
      .Method("ReturnObjectToPool", &LoopScrollItemPoolManager::ReturnObjectToPool)
      .Method("ReturnTransformToPool", &LoopScrollItemPoolManager::ReturnTransformToPool);
}

void LoopScrollItemPoolManager::ReturnObject(Transform& cell) {
  // Comes before parking, so that the cell leaves its list and drops its index first.
  // ReturnObjectToPool sends no such message.
  cell.object().SendMessage("ScrollCellReturn");
  poolStack.ReturnObjectToPool(cell.object());
}

void LoopScrollItemPoolManager::ReturnTransformToPool(Transform* cell) {
  if (cell) poolStack.ReturnObjectToPool(cell->object());
}

void LoopScrollItemPoolManager::Awake() {
  if (transform().childCount() == 0) {
    Console::Error("ERROR:请在循环列表缓冲池中添加Item");
    return;
  }
  itemObj = transform().GetChild(0).object();
  LoopScrollItem* cell = itemObj->GetComponent<LoopScrollItem>();
  // The pool stacks and marks cells through this component, so a template without one is given it.
  if (!cell) cell = &itemObj->AddComponent<LoopScrollItem>();
  poolStack = Pool(cell, &transform(), initializeCount, poolType);
}

}  // namespace orbis
