/*
 * Translates between the pointer and places along a track, where 0 is the start and 1 the end. A
 * press or drag goes through `PlaceOf` to `MoveHandle`, which the kind of control defines, and
 * `Span` goes the other way, from places to anchors. `m_Grip` carries over from the press to the
 * drags after it.
 */
#include "engine/canvas/controls/track_control.h"

#include "engine/canvas/rect_transform_utility.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"

namespace orbis {

void TrackControl::Describe(TypeBuilder<TrackControl>& type) {
  type.NotExported()
      .Field("handleRect", &TrackControl::handleRect)
      .Field("direction", &TrackControl::direction)
      .Field("onValueChanged", &TrackControl::onValueChanged);
}

void TrackControl::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  const std::optional<float> place = PlaceOf(data);
  if (!place) return;
  const bool onHandle = handleRect && RectTransformUtility::RectangleContainsScreenPoint(*handleRect, data.position,
                                                                                         data.pressEventCamera().get());
  // Keeps the handle from jumping to the pointer: with its place at 0.5 and a press at 0.53 the
  // grip is -0.03, and a drag to 0.63 moves it to 0.6.
  m_Grip = onHandle ? handlePlace() - *place : 0;
  if (!onHandle) MoveHandle(*place);
}

void TrackControl::OnDrag(const PointerEventData& data) {
  if (const std::optional<float> place = PlaceOf(data)) MoveHandle(*place + m_Grip);
}

void TrackControl::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void TrackControl::Span(const Ref<RectTransform>& rect, float from, float to) const {
  if (!rect) return;
  Vector2 min(0);
  Vector2 max(1);
  // Across the track the anchors stay at 0 and 1. Reversed, 0 to 0.3 becomes 0.7 to 1.
  min[axis()] = reversed() ? 1 - to : from;
  max[axis()] = reversed() ? 1 - from : to;
  rect->SetAnchors(min, max);
}

std::optional<float> TrackControl::PlaceOf(const PointerEventData& data) const {
  if (!RespondsTo(data)) return std::nullopt;
  // Anchors are shares of the parent's rectangle, so that parent is the track to measure.
  const RectTransform* parent = rider() ? RectTransform::Of(rider()->parent()) : nullptr;
  const RectTransform& track = parent ? *parent : rectTransform();
  const auto point =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(track, data.position, data.pressEventCamera().get());
  const float length = track.rect().size()[axis()];
  if (!point || length <= 0) return std::nullopt;
  // On a track from -50 to 50, point 25 gives 75 / 100 = 0.75, or 0.25 reversed. A pointer beyond
  // the ends gives less than 0 or more than 1.
  const float place = (*point - track.rect().min())[axis()] / length;
  return reversed() ? 1 - place : place;
}

}  // namespace orbis
