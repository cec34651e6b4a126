/*
 * Moves values smoothly and converts between Euler angles, quaternions and matrices. Directions
 * that define a rotation are normalised on the way in, and a zero axis or forward yields the
 * identity. The scalar SmoothDamp runs the vector one along x, and LookRotation falls back on
 * FromToRotation.
 */
#include "engine/base/maths.h"

namespace orbis {

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (deltaTime <= 0) return from;
  smoothTime = std::max(smoothTime, 1e-4f);
  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  const Vector3 goal = MoveTowards(from, to, maxSpeed * smoothTime);
  const Vector3 offset = from - goal;
  // This is the spring's exact solution and not a small-step estimate, so long frames stay stable.
  // From 0 to 1 at rest, with smoothTime 1 and deltaTime 0.5, decay is 0.37, push is -1, next is
  // 0.26 and velocity 0.74.
  const Vector3 push = (velocity + frequency * offset) * deltaTime;
  velocity = (velocity - frequency * push) * decay;
  const Vector3 next = goal + (offset + push) * decay;
  // A positive product means that next lies beyond the target; the step then ends on the target
  // with no velocity left.
  if (glm::dot(to - from, next - to) <= 0) return next;
  velocity = {};
  return to;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vector3 spatial(velocity, 0, 0);
  const float next = SmoothDamp({from, 0, 0}, {to, 0, 0}, spatial, smoothTime, deltaTime, maxSpeed).x;
  velocity = spatial.x;
  return next;
}

Quaternion FromEuler(Vector3 angles) {
  return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double level = std::hypot(axes[2].x, axes[2].z);
  glm::dvec3 angles(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
  // Looking straight up or down, y and z turn about the same line; y takes all of it.
  if (level < 1e-5) angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
  const auto wrap = [](double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Rounding can leave a hair below 0, which becomes 0 instead of nearly 360; -90 becomes 270.
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
  };
  return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
  axis = Normalized(axis);
  return axis == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(angle), axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  const Vector3 right = Normalized(glm::cross(up, forward));
  // No right axis exists when forward runs along up, or when either is zero.
  if (right == Vector3()) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  from = Normalized(from);
  to = Normalized(to);
  return from == Vector3() || to == Vector3() ? Quaternion() : Quaternion(from, to);
}

// Both arguments carry the same product of lengths, so neither vector need be normalised.
float Angle(Vector3 a, Vector3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b))); }

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
          Vector4(position, 1)};
}

}  // namespace orbis
