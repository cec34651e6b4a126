#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace orbis {

/// A sine wave at half of full scale, as a WAV file and as a clip.
std::string ToneWav(float hertz, float seconds);
Ref<AudioClip> ToneClip(float hertz, float seconds);

/// Has the running engine mix its sound into memory, frame by frame. Make it before the first sound plays.
class Ear {
 public:
  Ear();

  /// How loud a tone was over the last twentieth of a second; 1 for a `ToneWav` at full volume. Tones a multiple of
  /// 20 Hz apart do not disturb each other.
  float Level(float hertz) const;

 private:
  std::shared_ptr<std::vector<float>> m_Heard = std::make_shared<std::vector<float>>();
};

}  // namespace orbis
