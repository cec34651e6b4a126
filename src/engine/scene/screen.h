#pragma once

#include "engine/base/geometry.h"

namespace orbis {

template <class T>
class TypeBuilder;

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// What the host knows of the display, and what the game wishes of it. Pixels count from the bottom left.
struct Screen {
  static void Describe(TypeBuilder<Screen>& type);

  Vector2Int size{1080, 1920};
  float dpi = 160;
  /// What notches and rounded corners cover at the left, bottom, right and top.
  Vector4 insets;

  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  bool autorotateToPortrait = true;
  bool autorotateToPortraitUpsideDown = true;
  bool autorotateToLandscapeLeft = true;
  bool autorotateToLandscapeRight = true;
  bool neverSleep = false;

  Rect safeArea() const { return Rect::FromMinMax({insets.x, insets.y}, Vector2(size) - Vector2(insets.z, insets.w)); }
};

}  // namespace orbis
