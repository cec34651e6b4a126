#pragma once

namespace orbis {

/// How a tween's progress follows its time. Content stores these by number.
// clang-format off
enum class Ease {
  Unset, Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  /// There, back and there again; each leg is straight, or eased as the name says.
  Flash, InFlash, OutFlash, InOutFlash,
  /// At the end from the start.
  Zero,
  /// Follows the tween's own curve.
  Custom,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The progress at `time`, which runs from 0 to 1 and ends at exactly 1. Elastic and back kinds overshoot on the way.
/// `Unset`, `Custom` and numbers that name no kind give the default.
float EvaluateEase(Ease ease, float time);

}  // namespace orbis
