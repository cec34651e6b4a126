/*
 * Makes test tones and measures them again in what the engine mixed. Both sides share one sample
 * rate, amplitude and phase formula, which is what makes a measured level comparable with 1. The
 * sample list is owned jointly by the ear and the callback that fills it, so it lasts as long as
 * either.
 */
#include "support/sounds.h"

#include <complex>

#include "engine/audio/audio_source.h"
#include "engine/audio/openal_device.h"
#include "engine/base/maths.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

constexpr int kFrequency = 24000;
constexpr double kAmplitude = 0.5;

double Phase(float hertz, size_t sample) { return 2 * std::numbers::pi * hertz * sample / kFrequency; }

// Lowest byte first. A negative sample arrives wrapped, but its low bytes are still its two's
// complement: -2 in two bytes gives FE FF.
std::string LittleEndian(size_t value, int size) {
  std::string bytes;
  for (int index = 0; index < size; ++index) bytes += static_cast<char>(value >> 8 * index);
  return bytes;
}

std::string Chunk(const std::string& tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

}  // namespace

std::string ToneWav(float hertz, float seconds) {
  std::string samples;
  for (int index = 0; index < RoundToInt(seconds * kFrequency); ++index) {
    samples += LittleEndian(RoundToInt(std::sin(Phase(hertz, index)) * kAmplitude * 32767), 2);
  }
  const std::string pcmMono16 = LittleEndian(1, 2) + LittleEndian(1, 2) + LittleEndian(kFrequency, 4) +
                                LittleEndian(kFrequency * 2, 4) + LittleEndian(2, 2) + LittleEndian(16, 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", pcmMono16) + Chunk("data", samples));
}

Ref<AudioClip> ToneClip(float hertz, float seconds) {
  return CreateAsset<AudioClip>(DecodeSound(ToneWav(hertz, seconds)));
}

Ear::Ear() {
  Service<AudioOutput>().open = [heard = m_Heard] {
    return OpenLoopback(kFrequency, [heard](std::span<const float> samples) {
      heard->insert(heard->end(), samples.begin(), samples.end());
    });
  };
}

// Correlates the last 1200 samples with a wave of the wanted frequency; the magnitude drops the
// phase, so it does not matter when the tone began. An amplitude of 0.5 sums to about 300, and 2 *
// 300 / 1200 / 0.5 is 1. Until 1200 samples have been heard, a tone reads too quiet.
float Ear::Level(float hertz) const {
  constexpr size_t kWindow = kFrequency / 20;
  std::complex<double> sum;
  for (size_t index = m_Heard->size() - std::min(kWindow, m_Heard->size()); index < m_Heard->size(); ++index) {
    sum += std::polar(1.0, Phase(hertz, index)) * static_cast<double>((*m_Heard)[index]);
  }
  return static_cast<float>(2 * std::abs(sum) / kWindow / kAmplitude);
}

}  // namespace orbis
