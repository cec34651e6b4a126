#pragma once

#include "engine/canvas/ui_behaviour.h"
#include "engine/render/device/render_state.h"

namespace orbis {

/// The base of the masks, which make their canvas look again as they come and go.
class MaskBase : public UIBehaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Redraw();
};

/// Shows the descendants only where the graphic on its object is not clear. It costs two draws.
class Mask : public MaskBase {
 public:
  /// Each level has a bit of the stencil; masks below that many are passed over.
  static constexpr int kDeepest = 8;

  static void Describe(TypeBuilder<Mask>& type);
  /// How a mask below `depth` others sets its bit, and how it clears it again.
  static StencilState Writing(int depth);
  static StencilState Wiping(int depth);

  bool showMaskGraphic() const { return m_ShowMaskGraphic; }
  void SetShowMaskGraphic(bool shows);

 private:
  bool m_ShowMaskGraphic = true;
};

/// Cuts the descendants off at its rectangle, taken upright in the canvas. It costs no draw.
class RectMask2D : public MaskBase {
 private:
  void OnRectTransformDimensionsChange() override { Redraw(); }
  void OnMoved() override { Redraw(); }
};

/// Whether a screen point lies in the rectangle of every mask that applies to a graphic at `place`.
bool IsInsideMasks(Transform& place, Vector2 screenPoint, const Camera* eventCamera);

}  // namespace orbis
