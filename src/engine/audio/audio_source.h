#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace orbis {

/// The engine's sound device, opened at the first sound so that it costs start-up nothing.
class AudioOutput {
 public:
  AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  SoundDevice& device();

  std::function<std::unique_ptr<SoundDevice>()> open = MakeSilentDevice;

 private:
  std::unique_ptr<SoundDevice> m_Device;
};

/// Plays one clip at a time, the same from wherever it stands and whatever the time scale. It stops when it is disabled
/// and holds while the application is in the background.
class AudioSource : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  const Ref<AudioClip>& clip() const { return m_Clip; }
  /// Another clip stops the one that is playing.
  void SetClip(Ref<AudioClip> clip);
  /// From 0 to 1.
  float volume() const { return m_Volume; }
  void SetVolume(float volume);
  /// The speed of playing; at 0 or below it stands still.
  float pitch() const { return m_Pitch; }
  void SetPitch(float pitch);
  bool mute() const { return m_Mute; }
  void SetMute(bool mute);
  bool loop() const { return m_Loop; }
  void SetLoop(bool loop);

  /// From the beginning. Does nothing without a clip or while disabled.
  void Play();
  void Stop() { m_Voice = nullptr; }
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  bool isPlaying() const { return m_Voice && !m_Paused && !m_Voice->finished(); }
  /// Seconds into the clip.
  float time() const { return m_Voice ? m_Voice->time() : 0; }

  /// Tweens the volume.
  TweenHandle DOFade(float volume, float duration);

  /// Plays whenever it is enabled.
  bool playOnAwake = false;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool) override { Apply(); }

  void SetPaused(bool paused);
  VoiceSettings settings() const;
  void Apply();

  Ref<AudioClip> m_Clip;
  float m_Volume = 1;
  float m_Pitch = 1;
  bool m_Mute = false;
  bool m_Loop = false;

  std::unique_ptr<Voice> m_Voice;
  bool m_Paused = false;
};

}  // namespace orbis
