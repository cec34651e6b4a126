#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/asset.h"

namespace orbis {

/// A sound as an asset: a WAV or Ogg Vorbis file, decoded whole when it is loaded.
class AudioClip : public Asset {
 public:
  explicit AudioClip(Sound sound) : m_Sound(std::move(sound)) {}

  const Sound& sound() const { return m_Sound; }
  /// In seconds.
  float length() const { return m_Sound.length(); }

 private:
  Sound m_Sound;
};

}  // namespace orbis
