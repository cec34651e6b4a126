#pragma once

#include "engine/tween/ease.h"

namespace orbis {

/// The settings of a tween, as a clip's asset holds them.
struct TweenTimelineSetting {
  bool isUseDuration = true;
  float duration = 0;
  bool isUseSpeed = false;
  float speed = 0;
  Ease ease = Ease::Linear;
};

}  // namespace orbis
