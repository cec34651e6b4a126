#pragma once

#include "core/scene/bezier.h"
#include "engine/tween/tween.h"

namespace orbis {

class Transform;

/// Tweens that move a transform along a curve, from the curve's `t` to its end, writing `t` as they go. `snapping` has
/// no effect.
class TweenExtras {
 public:
  static TweenHandle DoBezierMove(Transform& target, std::shared_ptr<Bezier> bezier, float duration,
                                  bool snapping = false);
  static TweenHandle DOBezierLocalMove(Transform& target, std::shared_ptr<Bezier> bezier, float duration,
                                       bool snapping = false);
  /// Along a new curve that bows sideways, in the plane of x and y, by three quarters of `power`.
  static TweenHandle DoBezierMove(Transform& target, Vector3 originPosition, Vector3 destinationPosition, float power,
                                  float duration, bool snapping = false);
};

}  // namespace orbis
