/*
 * Keeps time for sounds that nobody hears. The device advances one clock, which its voices share
 * and keep alive, and a voice works out its position from that clock when asked.
 */
#include "engine/audio/sound_device.h"

#include <cmath>

namespace orbis {
namespace {

using SharedSeconds = std::shared_ptr<double>;

class SilentVoice : public Voice {
 public:
  // `now` has been moved from by the time m_Since is set, so the clock is read through m_Now,
  // which must stay declared before it.
  SilentVoice(SharedSeconds now, float length, const VoiceSettings& settings)
      : m_Now(std::move(now)), m_Length(length), m_Settings(settings), m_Since(*m_Now) {}

  void Apply(const VoiceSettings& settings) override {
    if (finished()) return;
    // Must come before the two lines below, as it counts the time so far at the old settings. Half
    // a second at pitch 2 is kept as 1 second, whatever the pitch is next.
    m_Played = played();
    m_Since = *m_Now;
    m_Settings = settings;
  }

  bool finished() const override { return played() >= m_Length; }
  float time() const override { return finished() ? 0 : static_cast<float>(played()); }

 private:
  // A looping sound wraps below its length and so does not finish: 12 seconds into a sound of 5 is
  // position 2.
  double played() const {
    const double total = m_Played + (m_Settings.paused ? 0 : (*m_Now - m_Since) * m_Settings.pitch);
    return m_Settings.loop ? std::fmod(total, m_Length) : total;
  }

  SharedSeconds m_Now;
  float m_Length;
  VoiceSettings m_Settings;
  /// When the settings last changed, and how far the sound had come then.
  double m_Since;
  double m_Played = 0;
};

class SilentDevice : public SoundDevice {
 public:
  std::unique_ptr<Voice> Play(const Sound& sound, const VoiceSettings& settings) override {
    return std::make_unique<SilentVoice>(m_Now, sound.length(), settings);
  }

  void Advance(float seconds) override { *m_Now += seconds; }

 private:
  SharedSeconds m_Now = std::make_shared<double>(0);
};

}  // namespace

std::unique_ptr<SoundDevice> MakeSilentDevice() { return std::make_unique<SilentDevice>(); }

}  // namespace orbis
