/*
 * Moves a transform along a cubic curve by tweening the curve's own parameter. The overload with
 * two end points builds a curve and passes it to the overload that takes one; world and local
 * moves then meet in MoveAlong and differ only in the setter they give it.
 */
#include "core/scene/tween_extras.h"

#include "engine/base/error.h"
#include "engine/scene/transform.h"

namespace orbis {
namespace {

TweenHandle MoveAlong(Transform& target, void (Transform::*place)(Vector3), std::shared_ptr<Bezier> bezier,
                      float duration) {
  if (!bezier) throw Error("{} has no curve to move along", target.name());
  // Getter and setter share one Bezier and keep it alive. Progress is stored in it, so a curve
  // with `t` at 0.4 runs from 0.4 to 1 over the full duration.
  const auto set = [self = Ref<Transform>(target), place, bezier](float t) {
    bezier->t = t;
    ((*self).*place)(bezier->GetPointAtTime(t));
  };
  return TweenValue(
      &target, [bezier] { return bezier->t; }, set, 1.0f, duration);
}

}  // namespace

TweenHandle TweenExtras::DoBezierMove(Transform& target, std::shared_ptr<Bezier> bezier, float duration, bool) {
  return MoveAlong(target, &Transform::SetPosition, std::move(bezier), duration);
}

TweenHandle TweenExtras::DOBezierLocalMove(Transform& target, std::shared_ptr<Bezier> bezier, float duration, bool) {
  return MoveAlong(target, &Transform::SetLocalPosition, std::move(bezier), duration);
}

TweenHandle TweenExtras::DoBezierMove(Transform& target, Vector3 originPosition, Vector3 destinationPosition,
                                      float power, float duration, bool) {
  const Vector3 way = destinationPosition - originPosition;
  // The cross product gives a direction at right angles to the way. If kForward is +z, going from
  // (0,0,0) to (10,0,0) with power 2 gives a bow of (0,-2,0), control points (3.3,-2,0) and
  // (6.6,-2,0), and a peak offset of 1.5.
  const Vector3 bow = Normalized(glm::cross(Normalized(way), kForward)) * power;
  const Bezier curve{originPosition, originPosition + way * 0.33f + bow, originPosition + way * 0.66f + bow,
                     destinationPosition};
  return DoBezierMove(target, std::make_shared<Bezier>(curve), duration);
}

}  // namespace orbis
