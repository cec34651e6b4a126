/*
 * Builds the tweens that move, scale, turn and shake a transform. Plain properties go through
 * `TweenProperty`; the others hand `Tween::Start` a function that reads the transform's state when
 * the change begins and returns the step that is then called with each progress. Everything is
 * held through a `Ref` and by value, because the steps run long after these calls have returned.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/scene/engine.h"
#include "engine/scene/transform.h"

namespace orbis {
namespace {

constexpr int kMostSwings = 10000;

// Builds the step that the three rotation tweens share. At progress 1 it sets `to` itself, so that
// no rounding is left at the end.
Tween::Step Turn(Ref<Transform> target, void (Transform::*set)(Quaternion), Quaternion from, Quaternion to) {
  return [=](float t) { ((*target).*set)(t == 1 ? to : glm::normalize(glm::slerp(from, to, t))); };
}

/// The offsets at which a shake turns round; the first and the last are zero.
std::vector<Vector3> ShakeOffsets(int swings, Vector3 strength, float randomness, bool fadeOut) {
  Random& random = Engine::current().random();
  std::vector<Vector3> offsets(swings + 1);
  Vector3 direction = random.OnUnitSphere();
  for (int swing = 1; swing < swings; ++swing) {
    // With 10 swings the fade falls from 1 at the first offset to 0.2 at the ninth.
    const float fade = fadeOut ? 1 - static_cast<float>(swing - 1) / swings : 1;
    offsets[swing] = direction * strength * fade;
    const Vector3 axis = glm::cross(direction, random.OnUnitSphere());
    // The axis is at right angles to the direction, so the angle is fully a tilt away from
    // straight back.
    direction = AngleAxis(random.Range(-randomness, randomness), axis) * -direction;
  }
  return offsets;
}

}  // namespace

TweenHandle DOMove(Transform& target, Vector3 end, float duration) {
  return TweenProperty(target, &Transform::position, &Transform::SetPosition, end, duration);
}

TweenHandle DOLocalMove(Transform& target, Vector3 end, float duration) {
  return TweenProperty(target, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

TweenHandle DOScale(Transform& target, Vector3 end, float duration) {
  return TweenProperty(target, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

TweenHandle DORotate(Transform& target, Vector3 angles, float duration) {
  return Tween::Start(&target, duration, [self = Ref<Transform>(target), angles] {
    return Turn(self, &Transform::SetRotation, self->rotation(), FromEuler(angles));
  });
}

TweenHandle DOLocalRotate(Transform& target, Vector3 angles, float duration) {
  return Tween::Start(&target, duration, [self = Ref<Transform>(target), angles] {
    return Turn(self, &Transform::SetLocalRotation, self->localRotation(), FromEuler(angles));
  });
}

TweenHandle DOLookAt(Transform& target, Vector3 point, float duration, bool upright) {
  return Tween::Start(&target, duration, [self = Ref<Transform>(target), point, upright] {
    // Read once at the start: a target that is moved during the turn does not aim anew.
    Vector3 direction = point - self->position();
    if (upright) direction.y = 0;
    const Quaternion from = self->rotation();
    // Without a direction, as when the point is the position itself, the rotation stays as it is.
    return Turn(self, &Transform::SetRotation, from, SamePoint(direction, Vector3()) ? from : LookRotation(direction));
  });
}

TweenHandle DOJump(Transform& target, Vector3 end, float power, int jumps, float duration) {
  const auto begin = [self = Ref<Transform>(target), end, power, jumps]() -> Tween::Step {
    return [=, start = self->position()](float t) {
      // Each arc is a parabola: with 2 jumps, t = 0.25 gives arc = 0.5 and the full `power` of
      // height, and t = 0.5 is back on the line. Fewer than one jump counts as one.
      const float arc = Repeat(t * std::max(jumps, 1), 1);
      self->SetPosition(t == 1 ? end : LerpUnclamped(start, end, t) + kUp * (4 * power * arc * (1 - arc)));
    };
  };
  return Tween::Start(&target, duration, begin)->SetEase(Ease::Linear);
}

TweenHandle DOShakePosition(Transform& target, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
  // Ten swings a second for half a second make 5. Below 2 there would be no offset between the two
  // zero ones, and so no movement.
  const int swings = std::clamp(TruncateToInt(vibrato * duration), 2, kMostSwings);
  const auto begin = [=, self = Ref<Transform>(target)]() -> Tween::Step {
    return [=, rest = self->localPosition(), offsets = ShakeOffsets(swings, strength, randomness, fadeOut)](float t) {
      const float place = Clamp01(t) * swings;
      // At the end `place` equals `swings`; the limit keeps `swing + 1` within the offsets and the
      // blend at 1, which is the rest position.
      const int swing = std::min(static_cast<int>(place), swings - 1);
      const float blend = EvaluateEase(Ease::InOutSine, place - swing);
      self->SetLocalPosition(rest + Lerp(offsets[swing], offsets[swing + 1], blend));
    };
  };
  // The default easing would crowd the swings together at the start.
  return Tween::Start(&target, duration, begin)->SetEase(Ease::Linear);
}

}  // namespace orbis
