/*
 * Both overloads read their list through one template, which blends the two neighbouring steps.
 */
#include "engine/particles/gradient.h"

#include "engine/base/maths.h"

namespace orbis {
namespace {

template <class T>
T SampleSteps(const std::vector<T>& steps, float t, T fallback) {
  if (steps.empty()) return fallback;
  // With three steps, t = 0.75 gives 1.5, halfway between the second and third.
  const float position = Clamp01(t) * static_cast<float>(steps.size() - 1);
  const auto index = static_cast<size_t>(position);
  // At the end there is no next step to blend with.
  if (index + 1 >= steps.size()) return steps.back();
  return Lerp(steps[index], steps[index + 1], position - static_cast<float>(index));
}

}  // namespace

Color SampleGradient(const std::vector<Color>& colors, float t) { return SampleSteps(colors, t, kWhite); }

float SampleGradient(const std::vector<float>& factors, float t) { return SampleSteps(factors, t, 1.0f); }

}  // namespace orbis
