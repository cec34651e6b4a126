#pragma once

#include "engine/base/animation_curve.h"
#include "engine/base/maths.h"
#include "engine/scene/asset.h"

namespace orbis {

/// How the world map's camera feels.
struct CameraSettings : ScriptableObject {
  /// Seconds that a glide or a change of pose takes, without and with a finger down.
  float TweenTime = 0.5f;
  float TouchTweenTime = 0.5f;
  /// A drag glides on to so many times its length.
  float MoveSpeed = 2;
  /// Progress over those times, both from 0 to 1.
  AnimationCurve TweenCurve = AnimationCurve::Linear(0, 0, 1, 1);
  /// World units for each unit of a pinch's change of scale.
  float ZoomFactor = 100;

  // The camera's pose in the rig, which the curves blend by the zoom level.
  Vector3 MaxRotation;
  Vector3 MinRotation;
  AnimationCurve ZoomRotationCurve = AnimationCurve::Linear(0, 0, 1, 1);
  Vector3 MaxPosition;
  Vector3 MinPosition;
  AnimationCurve ZoomPositionCurve = AnimationCurve::Linear(0, 0, 1, 1);

  /// The zoom level that focusing goes to.
  float FocusHeight = 1;
};

}  // namespace orbis
