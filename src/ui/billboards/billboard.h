#pragma once

#include <memory>

#include "engine/canvas/canvas_group.h"
#include "engine/render/camera.h"

namespace orbis {

class BillboardController;
class CanvasScaler;

/// An interface element that stands at a scene object and faces a camera, and is faded out while that object is out of
/// the camera's view. Only one with a rectangle moves.
class Billboard : public Component {
 public:
  static void Describe(TypeBuilder<Billboard>& type);

  const Ref<Transform>& target() const { return m_Target; }
  /// Moves there at once, so the label never shows for a frame at its old place.
  void SetTarget(Ref<Transform> target);
  const Ref<Camera>& camera() const { return m_Camera; }
  /// Turns to it at once.
  void SetCamera(Ref<Camera> camera);
  RectTransform* rectTransform() const { return RectTransform::Of(&transform()); }
  /// Added to the object if it has none.
  CanvasGroup& canvasGroup();

  void UpdatePosition(const Ref<Transform>& target);
  void UpdatePosition() { UpdatePosition(m_Target); }
  void RotateToCameara(const Ref<Camera>& camera);
  void RotateToCameara() { RotateToCameara(m_Camera); }
  void Reset();
  void Adjust();
  /// Anchors `bt` where `c` sees `t`, in the scaler's reference resolution.
  static void Adjust(const Transform& t, RectTransform& bt, const Camera& c, const CanvasScaler& scaler);
  /// Anchors itself where `c` sees its target, in whole units of the design resolution whatever the scaler's is.
  void Adjust(const Camera& c, const CanvasScaler* scaler);

  /// The controller that updates it.
  std::shared_ptr<BillboardController> parent;
  /// Kept for scripts; the updates do not look at it.
  bool needUpdate = true;

 private:
  void OnDestroy() override;

  Ref<Transform> m_Target;
  Ref<Camera> m_Camera;
  Ref<CanvasGroup> m_CanvasGroup;
};

}  // namespace orbis
