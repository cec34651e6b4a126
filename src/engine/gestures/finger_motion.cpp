/*
 * Measures how the line between two fingers turned and stretched within a frame, giving the
 * neutral 0 and 1 where the fingers coincide.
 */
#include "engine/gestures/finger_motion.h"

namespace orbis {

float TurnBetween(const Stroke& a, const Stroke& b) {
  const Vector2 before = Normalized(b.from - a.from);
  const Vector2 after = Normalized(b.to - a.to);
  if (before == Vector2() || after == Vector2() || before == after) return 0;
  // Cross over dot product gives the signed angle: from (1, 0) to (0, 1) it is atan2(1, 0), which
  // is 90 degrees.
  return glm::degrees(std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after)));
}

float SpreadBetween(const Stroke& a, const Stroke& b) {
  // Coinciding starts would divide by zero, and coinciding ends would give a factor of 0.
  if (SamePoint(a.from, b.from) || SamePoint(a.to, b.to)) return 1;
  return glm::distance(a.to, b.to) / glm::distance(a.from, b.from);
}

}  // namespace orbis
