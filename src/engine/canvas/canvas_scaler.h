#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace orbis {

/// Chooses the scale of the root canvas on its object; changes show in the next frame that is drawn.
class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  /// With `Expand` the canvas is never smaller than the reference, with `Shrink` never larger.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  static void Describe(TypeBuilder<CanvasScaler>& type);

  /// Pixels in a unit on a screen of that size.
  float ScaleFor(Vector2 screenSize) const;

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  /// For `ConstantPixelSize`.
  float scaleFactor = 1;
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// From 0, which keeps the reference's width, to 1, which keeps its height.
  float matchWidthOrHeight = 0;
  float referencePixelsPerUnit = 100;
  /// How finely the text of a world canvas is drawn.
  float dynamicPixelsPerUnit = 1;

 private:
  void OnEnable() override;
};

}  // namespace orbis
