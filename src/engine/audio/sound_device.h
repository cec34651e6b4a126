#pragma once

#include <memory>

#include "engine/audio/sound.h"

namespace orbis {

struct VoiceSettings {
  /// From 0 to 1.
  float volume = 1;
  /// The speed of playing, from 0 up.
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

/// One playing of a sound, which ends when this is destroyed. It may outlive its device.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void Apply(const VoiceSettings& settings) = 0;
  virtual bool finished() const = 0;
  /// Seconds into the sound.
  virtual float time() const = 0;
};

/// Where sound goes.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;

  virtual std::unique_ptr<Voice> Play(const Sound& sound, const VoiceSettings& settings) = 0;
  /// Told each frame how much time has passed, for a device that has no clock of its own.
  virtual void Advance(float seconds) = 0;
};

/// Nothing is heard, but sounds take their time.
std::unique_ptr<SoundDevice> MakeSilentDevice();

}  // namespace orbis
