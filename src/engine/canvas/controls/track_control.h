#pragma once

#include "engine/canvas/controls/selectable.h"

namespace orbis {

enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A control whose handle is dragged along a track, which is the handle's parent. Places on the track run from 0 to 1
/// in its direction.
class TrackControl : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  static void Describe(TypeBuilder<TrackControl>& type);

  void OnPointerDown(const PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override { data.useDragThreshold = false; }
  void OnDrag(const PointerEventData& data) override;

  Ref<RectTransform> handleRect;
  TrackDirection direction = TrackDirection::LeftToRight;
  Event<float> onValueChanged;

 protected:
  void OnEnable() override;
  /// Anchors `rect`, which may be null, to that stretch of its parent.
  void Span(const Ref<RectTransform>& rect, float from, float to) const;

 private:
  virtual void ShowValue() = 0;
  /// The place of the handle's middle.
  virtual float handlePlace() const = 0;
  virtual void MoveHandle(float place) = 0;
  /// What stands on the track; the control itself is the track where that is null.
  virtual Ref<RectTransform> rider() const { return handleRect; }

  Axis axis() const { return direction >= TrackDirection::BottomToTop ? kVertical : kHorizontal; }
  bool reversed() const { return direction == TrackDirection::RightToLeft || direction == TrackDirection::TopToBottom; }
  std::optional<float> PlaceOf(const PointerEventData& data) const;

  /// From the pointer to the handle's middle, so that a handle taken by its edge does not jump.
  float m_Grip = 0;
};

}  // namespace orbis
