/*
 * Works out how many pixels a canvas unit takes from the screen's size and the chosen mode, and
 * refits the canvas on its own object when enabled.
 */
#include "engine/canvas/canvas_scaler.h"

#include "engine/canvas/canvas.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
  type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
      .Field("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // The reference is held to at least 1 on both axes, so that a zero there is never a divisor.
  // With 1080 by 1920 on a screen of 2160 by 1920 the ratios are 2 and 1: Expand gives 1, Shrink
  // 2.
  const Vector2 ratio = screenSize / glm::max(referenceResolution, 1.0f);
  if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
  // A geometric mean, so that twice the width and half the height cancel out.
  const float match = Clamp01(matchWidthOrHeight);
  // Ratios of 4 and 1 with a match of 0.5 give 2.
  return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

void CanvasScaler::OnEnable() {
  UIBehaviour::OnEnable();
  if (Canvas* canvas = rectTransform().ownCanvas()) canvas->FitToScreen();
}

}  // namespace orbis
