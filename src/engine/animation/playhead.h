#pragma once

#include "engine/animation/animation_clip.h"

namespace orbis {

class SceneObject;

/// How far a clip has been played.
struct Playhead {
  /// May be null, which shows nothing.
  Ref<AnimationClip> clip;
  /// In the clip's seconds, counting on through every lap and past the end.
  double time = 0;
  bool loop = false;

  /// The time within the clip that is shown.
  float localTime() const;
};

/// Makes the calls of the events that the playhead has passed since `from`, which itself counts only if it `began`
/// there. Each goes to the methods of that name on the object's components, and to the `onEvent` of its animator.
void SendAnimationEvents(SceneObject& object, const Playhead& playhead, double from, bool began);

}  // namespace orbis
