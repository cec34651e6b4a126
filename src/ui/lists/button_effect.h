#pragma once

#include "engine/scene/component.h"

namespace orbis {

/// Shows a copy of `Effect` on its button at each click, for `Duration` seconds.
class ButtonEffect : public Component {
 public:
  static void Describe(TypeBuilder<ButtonEffect>& type);

  Ref<SceneObject> Effect;
  float Duration = 0.5f;

 protected:
  void Awake() override;

 private:
  void Play();
};

}  // namespace orbis
