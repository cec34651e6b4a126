#pragma once

#include <string>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace orbis {

class Fort;
class MeshFilter;

/// Shows a fort's border through two mesh filters that stand at the fort's position.
class FortArea : public Component {
 public:
  static void Describe(TypeBuilder<FortArea>& type);

  /// Asks the manager for a refresh.
  void UpdateArea();
  /// Without a fort, or on an inactive object, the meshes that are shown stay.
  void UpdateArea(const Fort* fort);

  std::string RID;
  /// Whether it shows the fort's share of its alliance's outline instead of its own border.
  bool Merged = false;
  /// Moves the own border only.
  Vector3 SelfOffset;
  Ref<MeshFilter> Edge;
  Ref<MeshFilter> Corner;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orbis
