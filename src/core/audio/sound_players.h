#pragma once

#include "core/audio/audio_controller.h"
#include "engine/canvas/events/handlers.h"

namespace orbis {

/// Plays its clip when its object is clicked.
class SoundClickPlayer : public Component, public IPointerClickHandler {
 public:
  void OnPointerClick(const PointerEventData&) override { AudioController::instance()->PlaySound(clip); }

  Ref<AudioClip> clip;
};

/// Lets an event that is wired in content play a clip.
class SoundPlayer : public Component {
 public:
  void PlaySound(const Ref<AudioClip>& clip) { AudioController::instance()->PlaySound(clip); }
};

}  // namespace orbis
