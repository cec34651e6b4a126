#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orbis {

/// Keeps objects at the parents that they had when they were bound, wherever they have been moved since, and turned
/// like itself. They are shown, hidden and destroyed with it.
class ObjectTransfer : public Component {
 public:
  /// An object that is bound already keeps its anchor.
  void AddBinder(SceneObject& go);

 private:
  struct Binder {
    Ref<SceneObject> object;
    Ref<Transform> anchor;
  };

  void Update() override;
  void OnEnable() override { ShowObjects(true); }
  void OnDisable() override { ShowObjects(false); }
  void OnDestroy() override;
  void ShowObjects(bool shown);

  std::vector<Binder> m_BinderList;
};

/// Keeps its object at a target's position.
class PositionSynchronizer : public Component {
 public:
  static void Describe(TypeBuilder<PositionSynchronizer>& type);

  const Ref<Transform>& target() const { return m_Target; }
  /// Moves there at once.
  void SetTarget(Ref<Transform> target);

 private:
  void Update() override;

  Ref<Transform> m_Target;
};

}  // namespace orbis
