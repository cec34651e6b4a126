/*
 * Maps a time from 0 to 1 to eased progress. `EvaluateEase` clamps the time and settles the plain
 * cases, then passes the rest to the flash or the standard curves. The latter store only "in"
 * shapes and mirror them for the other forms.
 */
#include "engine/tween/ease.h"

#include "engine/base/maths.h"

namespace orbis {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t * t); }
float Quint(float t) { return Quart(t) * t; }
// The formula alone would give about 0.001 at 0, so the start is set apart.
float Expo(float t) { return t > 0 ? std::exp2(10 * (t - 1)) : 0; }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
  constexpr float kPull = 1.70158f;  // Gives a tenth of the way.
  return t * t * ((kPull + 1) * t - kPull);
}

float Bounce(float t) {
  // Arcs of one parabola, each half as long as the next; the last is cut at its top.
  const float x = (1 - t) * 2.75f;
  const auto arc = [x](float middle, float halfLength) { return Quad(halfLength) - Quad(x - middle); };
  // Outside its own stretch an arc is negative, so the maximum picks the right one. At `t` = 1,
  // `x` is 0 and the first arc gives 1.
  return std::max({arc(0, 1), arc(1.5f, 0.5f), arc(2.25f, 0.25f), arc(2.625f, 0.125f)});
}

/// The "in" curve of each triple, in the order of `Ease`.
constexpr Curve kCurves[] = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};

float EvaluateStandard(Ease ease, float t) {
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  // Index 5 gives 5 / 3 = 1, `Quad`, and 5 % 3 = 2, the form that eases at both ends.
  const Curve in = kCurves[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float EvaluateFlash(Ease ease, float t) {
  constexpr Ease kLegs[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
  // Rises to 1 at a third, falls to 0 at two thirds and rises to 1 again.
  const float zigzag = 1 - std::abs(Repeat(3 * t, 2) - 1);
  return EvaluateEase(kLegs[static_cast<int>(ease) - static_cast<int>(Ease::Flash)], zigzag);
}

}  // namespace

float EvaluateEase(Ease ease, float time) {
  const float t = Clamp01(time);
  // Returns exactly 1 at the end, free of any rounding in the curves.
  if (t == 1 || ease == Ease::Zero) return 1;
  if (ease == Ease::Linear) return t;
  if (ease >= Ease::Flash && ease <= Ease::InOutFlash) return EvaluateFlash(ease, t);
  return EvaluateStandard(ease >= Ease::InSine && ease <= Ease::InOutBounce ? ease : kDefaultEase, t);
}

}  // namespace orbis
