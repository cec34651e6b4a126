#pragma once

#include <string>
#include <vector>

#include "engine/canvas/controls/recycling_scroll_view.h"

namespace orbis {

class LoopScrollItem;

/// How a pool that runs low grows: by one cell, or to twice the cells it has given out and holds.
enum class PoolInflationType { INCREMENT = 0, DOUBLE = 1 };

/// The parked cells of a recycling list. It never hands out its last cell, so that it always has one to clone.
class Pool {
 public:
  Pool() = default;
  /// Parks the template itself, and clones it until `initialCount` cells are parked. Without a template or a root it
  /// stays empty and hands out nothing.
  Pool(LoopScrollItem* cellTemplate, Transform* root, int initialCount, PoolInflationType type);

  /// Null when it has nothing to clone.
  SceneObject* NextAvailableObject();
  /// Objects without a cell are passed over, and a cell that is parked already counts once.
  void ReturnObjectToPool(SceneObject& object);
  void Clear() { availableObjStack.clear(); }

  int availableCount() const { return static_cast<int>(availableObjStack.size()); }
  int objectsInUse = 0;

 private:
  void AddObjectToPool(LoopScrollItem& cell);
  void populatePool(int count);

  std::vector<Ref<LoopScrollItem>> availableObjStack;
  Ref<Transform> rootObj;
  PoolInflationType inflationType = PoolInflationType::DOUBLE;
  std::string cloneName = "item";
};

/// The pool of a recycling list: its object's first child is the cell template, and parked cells wait below it.
class LoopScrollItemPoolManager : public CellPool {
 public:
  static void Describe(TypeBuilder<LoopScrollItemPoolManager>& type);

  /// Sends "ScrollCellReturn" to the cell first.
  SceneObject* GetObject() override { return poolStack.NextAvailableObject(); }
  void ReturnObject(Transform& cell) override;
  SceneObject* GetObjectFromPool([[maybe_unused]] bool autoCreate) { return GetObject(); }
  void ReturnObjectToPool(SceneObject& object) { poolStack.ReturnObjectToPool(object); }
  /// Null is passed over.
  void ReturnTransformToPool(Transform* cell);

  int availableCount() const { return poolStack.availableCount(); }
  int objectsInUse() const { return poolStack.objectsInUse; }

  Ref<SceneObject> itemObj;
  int initializeCount = 5;
  PoolInflationType poolType = PoolInflationType::DOUBLE;
  Pool poolStack;

 protected:
  void Awake() override;
  void OnDestroy() override { poolStack.Clear(); }
};

}  // namespace orbis
