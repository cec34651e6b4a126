#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace orbis {

/// The components that are called every frame, in the order in which they were enabled.
class UpdateLists {
 public:
  /// One that has not started yet is listed after its `Start`.
  void Join(Component& component);
  void Leave(Component& component);
  void Leave(Component& component, Component::Beat beat);

  /// Each first starts the components that are waiting for it.
  void FixedUpdate();
  void Update();
  void LateUpdate();

 private:
  struct List {
    /// Null where a component has left, until the next walk closes the gaps.
    std::vector<Component*> components;
    bool hasGaps = false;
  };

  void StartWaiting();
  template <class Call>
  void Walk(Component::Beat beat, const Call& call);

  std::vector<Ref<Component>> m_Waiting;
  std::array<List, Component::kBeats> m_Lists;
};

}  // namespace orbis
