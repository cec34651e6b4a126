#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace orbis {

/// Decoded sound: one or two channels of 16-bit samples, interleaved.
struct Sound {
  std::vector<int16_t> samples;
  int channels = 1;
  int frequency = 44100;

  size_t frameCount() const { return samples.size() / channels; }
  /// In seconds.
  float length() const { return static_cast<float>(frameCount()) / frequency; }
};

/// Reads a WAV or Ogg Vorbis file, told apart by its first bytes, on any thread. Further channels are mixed down to
/// two. Throws for a file that is neither, is broken or has no samples.
Sound DecodeSound(std::string_view bytes);

}  // namespace orbis
