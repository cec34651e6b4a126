#pragma once

#include "engine/base/maths.h"
#include "engine/tween/tween.h"

// Tweens whose target is the transform that they change. Durations are seconds, angles degrees.
namespace orbis {

class Transform;

TweenHandle DOMove(Transform& target, Vector3 end, float duration);
TweenHandle DOLocalMove(Transform& target, Vector3 end, float duration);
TweenHandle DOScale(Transform& target, Vector3 end, float duration);

/// Rotations take the shortest way.
TweenHandle DORotate(Transform& target, Vector3 angles, float duration);
TweenHandle DOLocalRotate(Transform& target, Vector3 angles, float duration);
/// With `upright` it turns about the vertical axis only.
TweenHandle DOLookAt(Transform& target, Vector3 point, float duration, bool upright = false);

/// Travels evenly to `end` in `jumps` arcs, each `power` high.
TweenHandle DOJump(Transform& target, Vector3 end, float power, int jumps, float duration);

/// Swings about the local position, by up to `strength` on each axis, and ends where it began. `vibrato` is swings a
/// second; each goes back the way it came, give or take `randomness` degrees.
TweenHandle DOShakePosition(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);

}  // namespace orbis
