#pragma once

#include <memory>
#include <vector>

#include "ui/billboards/billboard.h"

namespace orbis {

/// Keeps billboards at their targets and facing their cameras. The root's own is updated every frame.
class BillboardController : public std::enable_shared_from_this<BillboardController> {
 public:
  static void Describe(TypeBuilder<BillboardController>& type);

  static std::shared_ptr<BillboardController> Create();
  /// The first one that was created, which is the root's.
  static std::shared_ptr<BillboardController> instance();

  /// The main camera, unless it has been given one that still exists.
  const Ref<Camera>& camera();
  void SetCamera(Ref<Camera> camera);
  size_t count() const { return m_List.size(); }

  /// Gives it the controller's camera.
  void Add(Billboard& billboard);
  void Remove(Billboard& billboard);
  /// Only the first one that stands at the object.
  void RemoveByTarget(const SceneObject* object);
  void UpdateChildrenCamera();
  void UpdateAll();

 private:
  Ref<Camera> m_Camera;
  std::vector<Ref<Billboard>> m_List;
};

}  // namespace orbis
