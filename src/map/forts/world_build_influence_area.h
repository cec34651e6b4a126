#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace orbis {

/// Draws the square outline of a building's area of influence.
class WorldBuildInfluenceArea : public Component {
 public:
  static void Describe(TypeBuilder<WorldBuildInfluenceArea>& type);

  /// Adds a child "PrivatePolygon" to `go` with the outline, `radiusGridCount` cells beyond a building `selfSize` wide.
  void CreateExpandRectangle(int selfSize, int radiusGridCount, SceneObject& go, Color color) const;

  float gridSideLength = 10;
  /// How far the band reaches to each side of the outline.
  float lineWidth = 0.5f;
};

}  // namespace orbis
