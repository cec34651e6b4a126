/*
 * Turns the fields of a source into one VoiceSettings and hands it to the voice that is playing.
 * The setters for volume, pitch, mute and loop store their value and call Apply, which does
 * nothing without a voice, so a value set early waits for Play. Play takes its device from
 * AudioOutput, which opens it on first use and advances it as each frame begins.
 */
#include "engine/audio/audio_source.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

constexpr float kHighestPitch = 100;

}  // namespace

AudioOutput::AudioOutput() {
  Engine::current().On(FramePhase::Begin).Subscribe([this] {
    // Unscaled time keeps sounds at their own speed when the time scale changes.
    if (m_Device) m_Device->Advance(Time().unscaledDeltaTime());
  });
}

SoundDevice& AudioOutput::device() {
  // Once a device is held, `open` is no longer consulted, so it must be replaced before the first
  // sound.
  if (!m_Device) m_Device = open();
  return *m_Device;
}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Field("playOnAwake", &AudioSource::playOnAwake)
      .Stored("clip", &AudioSource::m_Clip)
      .Property("clip", &AudioSource::clip, &AudioSource::SetClip)
      .Stored("volume", &AudioSource::m_Volume)
      .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
      .Stored("pitch", &AudioSource::m_Pitch)
      .Property("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
      .Stored("mute", &AudioSource::m_Mute)
      .Property("mute", &AudioSource::mute, &AudioSource::SetMute)
      .Stored("loop", &AudioSource::m_Loop)
      .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
      .Property("isPlaying", &AudioSource::isPlaying)
      .Property("time", &AudioSource::time)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause)
      .Method("DOFade", &AudioSource::DOFade);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  // Setting the same clip again leaves it playing.
  if (clip != m_Clip) Stop();
  m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  m_Volume = Clamp01(volume);
  Apply();
}

void AudioSource::SetPitch(float pitch) {
  m_Pitch = pitch;
  Apply();
}

void AudioSource::SetMute(bool mute) {
  m_Mute = mute;
  Apply();
}

void AudioSource::SetLoop(bool loop) {
  m_Loop = loop;
  Apply();
}

void AudioSource::Play() {
  Stop();
  // Stop leaves an earlier Pause standing, so it is cleared here.
  m_Paused = false;
  if (m_Clip && isActiveAndEnabled()) m_Voice = Service<AudioOutput>().device().Play(m_Clip->sound(), settings());
}

TweenHandle AudioSource::DOFade(float volume, float duration) {
  return TweenProperty(*this, &AudioSource::volume, &AudioSource::SetVolume, volume, duration);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::SetPaused(bool paused) {
  m_Paused = paused;
  Apply();
}

// Brings the fields into the range that a voice takes: a pitch of 250 goes out as 100 and one of
// -1 as 0, while pitch() still answers what was set. The application's pause is joined in here and
// not kept in m_Paused, so a source that was paused by Pause stays so when the application
// returns.
VoiceSettings AudioSource::settings() const {
  return {.volume = m_Mute ? 0 : Clamp01(m_Volume),
          .pitch = m_Pitch > 0 ? std::min(m_Pitch, kHighestPitch) : 0,
          .loop = m_Loop,
          .paused = m_Paused || Engine::current().paused()};
}

void AudioSource::Apply() {
  if (m_Voice) m_Voice->Apply(settings());
}

}  // namespace orbis
