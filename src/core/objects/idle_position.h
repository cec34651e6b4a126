#pragma once

#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/singleton.h"

namespace orbis {

/// Hands out parking positions, those that have been free longest first.
class IdlePositionManager : public MonoSingleton<IdlePositionManager> {
 public:
  /// Throws when none is free.
  Vector3 GetIdlePosition();

  /// The free ones.
  std::vector<Vector3> UsedPositions;
};

/// Parks its object when it wakes; where the object stands when it is destroyed becomes a free position.
class IdlePosition : public Component {
 private:
  void Awake() override;
  void OnDestroy() override;

  bool m_Parked = false;
};

}  // namespace orbis
