/*
 * Plays sounds through OpenAL, either on the default output device or into a buffer that is mixed
 * frame by frame. A voice owns one AL source and one buffer, and shares the Connection with its
 * device, so the context lives until the last of them is gone. AL calls act on the current
 * context, so a voice makes its own current before it touches its source. Loopback differs from
 * Speakers in Advance, where it mixes the samples itself.
 */
#include "engine/audio/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/maths.h"

namespace orbis {
namespace {

/// An open device with its context, shared by everything that was made in it.
class Connection {
 public:
  /// Takes over `device`, which may be null.
  Connection(ALCdevice* device, const ALCint* attributes)
      : m_Device(device, alcCloseDevice),
        m_Context(device ? alcCreateContext(device, attributes) : nullptr, alcDestroyContext) {}
  ~Connection() {
    // The context must not be current when it is destroyed, which the members do after this body
    // has run.
    if (alcGetCurrentContext() == m_Context.get()) alcMakeContextCurrent(nullptr);
  }

  bool isOpen() const { return m_Context != nullptr; }
  ALCdevice* device() const { return m_Device.get(); }

  /// The library's calls go to the process's one current context, and several devices may be open.
  void Use() const {
    if (alcGetCurrentContext() != m_Context.get()) alcMakeContextCurrent(m_Context.get());
  }

 private:
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> m_Device;
  // Declared after m_Device so that it is destroyed first: a device does not close while it still
  // has a context.
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> m_Context;
};

class OpenAlVoice : public Voice {
 public:
  OpenAlVoice(std::shared_ptr<Connection> connection, const Sound& sound, const VoiceSettings& settings)
      : m_Connection(std::move(connection)) {
    m_Connection->Use();
    alGenSources(1, &m_Source);
    alGenBuffers(1, &m_Buffer);
    // AL copies the samples, so the sound need not outlive this call.
    alBufferData(m_Buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.frequency);
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(m_Buffer));
    OpenAlVoice::Apply(settings);
  }

  ~OpenAlVoice() override {
    m_Connection->Use();
    // The source goes first, since AL refuses to delete a buffer that is attached to a source.
    alDeleteSources(1, &m_Source);
    alDeleteBuffers(1, &m_Buffer);
  }

  void Apply(const VoiceSettings& settings) override {
    // This also makes the context current, by way of state(), and the calls below rely on it.
    if (OpenAlVoice::finished()) return;
    alSourcef(m_Source, AL_GAIN, settings.volume);
    alSourcef(m_Source, AL_PITCH, settings.pitch);
    alSourcei(m_Source, AL_LOOPING, settings.loop);
    // At pitch 0 the mixer would hold the current sample, which is heard as a click when it lets go.
    if (settings.paused || settings.pitch == 0) {
      // A source that has not started is left as it is, and the first Apply without a pause starts
      // it from the beginning.
      alSourcePause(m_Source);
    } else if (state() != AL_PLAYING && state() != AL_STOPPED) {
      // The source may have run out since the check at the top, and playing a stopped one would
      // start it over.
      alSourcePlay(m_Source);
    }
  }

  bool finished() const override { return state() == AL_STOPPED; }

  float time() const override {
    m_Connection->Use();
    float seconds = 0;
    alGetSourcef(m_Source, AL_SEC_OFFSET, &seconds);
    return seconds;
  }

 private:
  ALint state() const {
    m_Connection->Use();
    ALint state = AL_STOPPED;  // Stays so when the mixer had no source left to give.
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    return state;
  }

  std::shared_ptr<Connection> m_Connection;
  ALuint m_Source = 0;
  ALuint m_Buffer = 0;
};

class Speakers : public SoundDevice {
 public:
  explicit Speakers(std::shared_ptr<Connection> connection) : m_Connection(std::move(connection)) {}

  std::unique_ptr<Voice> Play(const Sound& sound, const VoiceSettings& settings) override {
    return std::make_unique<OpenAlVoice>(m_Connection, sound, settings);
  }

  // The output device takes its samples by its own clock.
  void Advance(float) override {}

 protected:
  std::shared_ptr<Connection> m_Connection;
};

class Loopback : public Speakers {
 public:
  using Sink = std::function<void(std::span<const float>)>;

  Loopback(std::shared_ptr<Connection> connection, int frequency, Sink sink)
      : Speakers(std::move(connection)), m_Frequency(frequency), m_Sink(std::move(sink)) {}

  void Advance(float seconds) override {
    // With one channel, samples and frames are the same count: 1/60 of a second at 48000 Hz gives
    // 800. A negative time gives none, and the sink is then called with an empty span.
    std::vector<float> samples(std::max(0, RoundToInt(seconds * m_Frequency)));
    if (!samples.empty()) {
      alcRenderSamplesSOFT(m_Connection->device(), samples.data(), static_cast<ALCsizei>(samples.size()));
    }
    m_Sink(samples);
  }

 private:
  int m_Frequency;
  Sink m_Sink;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSpeakers() {
  // A null name asks for the default device, and null attributes for the default context.
  auto connection = std::make_shared<Connection>(alcOpenDevice(nullptr), nullptr);
  if (connection->isOpen()) return std::make_unique<Speakers>(std::move(connection));
  Console::Warning("no sound device: the game runs in silence");
  return MakeSilentDevice();
}

std::unique_ptr<SoundDevice> OpenLoopback(int frequency, std::function<void(std::span<const float>)> sink) {
  // Pairs of name and value, ended by 0. One channel of floats has to match the vector that
  // Loopback renders into, and the frequency has to be the one it counts samples with.
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, frequency, 0};
  auto connection = std::make_shared<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
  if (!connection->isOpen()) throw Error("cannot mix sound at {} Hz", frequency);
  return std::make_unique<Loopback>(std::move(connection), frequency, std::move(sink));
}

}  // namespace orbis
