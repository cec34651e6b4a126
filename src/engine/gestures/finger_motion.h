#pragma once

#include "engine/base/maths.h"

namespace orbis {

/// Where one finger, or anything that stands for one, was in the last frame and is now.
struct Stroke {
  Vector2 from;
  Vector2 to;
};

/// The degrees by which the line from `a` to `b` turned, anticlockwise.
float TurnBetween(const Stroke& a, const Stroke& b);
/// The factor by which the distance between the two grew; 1 when they meet.
float SpreadBetween(const Stroke& a, const Stroke& b);

/// Holds small changes back until they add up to a deliberate one, then lets all through.
template <class T>
class Threshold {
 public:
  /// Nothing while the sum of `travel` is shorter than `limit`; then all that was held, and `change` from there on.
  T Pass(const T& change, Vector2 travel, float limit) {
    if (m_Open) return change;
    m_Held += change;
    m_Travel += travel;
    m_Open = glm::length(m_Travel) >= limit;
    return m_Open ? m_Held : T{};
  }

 private:
  T m_Held{};
  Vector2 m_Travel;
  bool m_Open = false;
};

}  // namespace orbis
