#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/ui_behaviour.h"

namespace orbis {

/// What happens at the content's edges.
enum class MovementType { Unrestricted, Elastic, Clamped };

/// The motion that every scrolling view shares: content that follows drags and the wheel, stretches beyond its edges,
/// glides and springs back, in unscaled time. It describes no fields; each kind of view stores them as it likes.
class Scroller : public UIBehaviour,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
 public:
  Ref<RectTransform> content;
  /// Null for the view's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// About how many seconds the spring takes.
  float elasticity = 0.1f;
  bool inertia = true;
  /// The share of its speed that a glide has left after a second.
  float decelerationRate = 0.135f;
  /// Units for a notch of the wheel.
  float scrollSensitivity = 60;
  /// Of the content, in units a second.
  Vector2 velocity;

  RectTransform& viewRect() const { return viewport ? *viewport : rectTransform(); }
  bool isDragging() const { return m_DragPointer.has_value(); }
  void StopMovement() { velocity = {}; }
  /// Stops following the drag that it follows, without the end of a drag: another view has taken the drag over.
  void CancelDrag() { m_DragPointer.reset(); }
  /// An axis that does not scroll keeps its value.
  void SetContentAnchoredPosition(Vector2 position);
  /// Moves the content without disturbing a drag or a glide, for a view that adds or drops rows at its start.
  void ShiftContent(Vector2 shift);

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 protected:
  // Boxes are in the view rectangle's space, as of the last `UpdateBounds`.
  const Bounds& viewBounds() const { return m_ViewBounds; }
  /// Padded to at least the view's size.
  const Bounds& contentBounds() const { return m_ContentBounds; }
  Bounds BoundsOf(const RectTransform& rect) const;
  void UpdateBounds();
  /// The first time, lays the interface out ahead of the frame's end.
  void EnsureLayout();
  /// The correction that brings a box, moved by `delta`, back over the view.
  Vector2 CalculateOffset(const Bounds& box, Vector2 delta = {}) const;

  /// The box whose edges the content gives at while it is dragged, and stops at when it is clamped.
  virtual Bounds EdgeBounds() const { return m_ContentBounds; }
  /// The box that the spring pulls into the view.
  virtual Bounds RestingBounds() const { return EdgeBounds(); }
  /// Ends each frame's motion. `offset` is what the spring had to pull; `changed` says whether the content's place or
  /// either box differs from the last frame.
  virtual void AfterMotion(Vector2 offset, bool changed) = 0;
  /// A drag that this view followed has been let go.
  virtual void AfterDrag() {}
  /// The screen point that a drag is measured from: where the pointer stands as the drag begins, so that a drag handed
  /// over midway moves nothing at once.
  virtual Vector2 DragOrigin(const PointerEventData& data) const { return data.position; }

  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool isActive() const { return isActiveAndEnabled() && content; }
  std::optional<Vector2> PointInView(const PointerEventData& data, Vector2 screenPoint) const;
  void Coast(Vector2 offset, float seconds);

  std::optional<int> m_DragPointer;
  Vector2 m_DragStartPoint;
  Vector2 m_DragStartPosition;

  Bounds m_ViewBounds;
  Bounds m_ContentBounds;
  Bounds m_LastViewBounds;
  Bounds m_LastContentBounds;
  Vector2 m_LastPosition;
  bool m_LaidOut = false;
};

}  // namespace orbis
