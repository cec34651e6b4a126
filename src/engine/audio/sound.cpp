/*
 * Decodes WAV through SDL and Ogg Vorbis through stb_vorbis into 16-bit samples at the file's own
 * frequency. DecodeSound limits the size of the input and picks a decoder by the first four bytes.
 * Both decoders get their result from EmptySound, which checks the format, and then fill in the
 * samples. What the libraries allocate is held by owners, so it is freed when an Error is thrown
 * too.
 */
#include "engine/audio/sound.h"

#include <SDL_audio.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <memory>

#include "engine/base/error.h"

namespace orbis {
namespace {

// A small compressed file may claim any length; this is some twenty-five minutes of stereo.
constexpr size_t kMaxSamples = size_t{1} << 27;
constexpr int kMaxFrequency = 384000;

// Six channels become two here, and the decoders then ask their library for that many. A Vorbis
// sample rate too large for an int arrives negative and is refused with the rest.
Sound EmptySound(int channels, int frequency) {
  if (channels < 1 || frequency < 1 || frequency > kMaxFrequency) {
    throw Error("a sound cannot have {} channels at {} Hz", channels, frequency);
  }
  return {.channels = std::min(channels, 2), .frequency = frequency};
}

// Starts from the highest byte: 10 00 01 00 in hexadecimal gives 0x00010010, or 65552. The caller
// makes sure that four bytes are there.
uint32_t ReadLittleEndian32(std::string_view bytes) {
  uint32_t value = 0;
  for (int at = 3; at >= 0; --at) value = value << 8 | static_cast<uint8_t>(bytes[at]);
  return value;
}

/// SDL's reader takes the memory that a chunk claims before it reads the chunk, so a file of a few bytes could ask for
/// gigabytes; every chunk must fit in the file.
void CheckWavChunks(std::string_view bytes) {
  constexpr size_t kHeader = 12;
  constexpr size_t kChunkHeader = 8;
  for (size_t at = kHeader; at + kChunkHeader <= bytes.size();) {
    const uint32_t length = ReadLittleEndian32(bytes.substr(at + 4));
    // The loop's condition keeps this subtraction from wrapping. In a file of 100 bytes, a chunk
    // at 36 may claim up to 56.
    if (length > bytes.size() - at - kChunkHeader) {
      throw Error("broken WAV sound: a chunk of {} bytes in a file of {}", length, bytes.size());
    }
    // Chunks begin at even offsets, so one of 5 bytes takes 8 + 5 + 1 = 14.
    at += kChunkHeader + length + (length & 1);
  }
}

Sound DecodeWav(std::string_view bytes) {
  CheckWavChunks(bytes);
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 size = 0;
  // The 1 has SDL close the reader, on failure as well.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &data, &size)) {
    throw Error("broken WAV sound: {}", SDL_GetError());
  }
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, SDL_FreeWAV);

  Sound sound = EmptySound(format.channels, format.freq);
  // The frequency is the same on both sides, so only the sample format and the channels are
  // converted.
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, sound.channels, format.freq),
      SDL_FreeAudioStream);
  // Without the flush, the stream could hold back the last samples while it waits for more input.
  if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0) {
    throw Error("unsupported WAV sound: {}", SDL_GetError());
  }
  const int converted = SDL_AudioStreamAvailable(converter.get());
  sound.samples.resize(converted / sizeof(int16_t));
  SDL_AudioStreamGet(converter.get(), sound.samples.data(), converted);
  return sound;
}

Sound DecodeVorbis(std::string_view bytes) {
  int fault = 0;
  const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> decoder(
      stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                             &fault, nullptr),
      stb_vorbis_close);
  if (!decoder) throw Error("broken Ogg Vorbis sound (fault {})", fault);

  const stb_vorbis_info format = stb_vorbis_get_info(decoder.get());
  Sound sound = EmptySound(format.channels, static_cast<int>(format.sample_rate));
  constexpr int kChunkSize = 4096;
  int16_t chunk[kChunkSize];
  // The decoder takes the chunk's size in samples but answers in frames, up to 2048 for stereo,
  // and 0 at the end.
  while (const int frames =
             stb_vorbis_get_samples_short_interleaved(decoder.get(), sound.channels, chunk, kChunkSize)) {
    // Tested before each chunk is added, so the result passes the limit by two chunks at most.
    if (sound.samples.size() > kMaxSamples) throw Error("the sound is too long");
    sound.samples.insert(sound.samples.end(), chunk, chunk + frames * sound.channels);
  }
  return sound;
}

}  // namespace

Sound DecodeSound(std::string_view bytes) {
  // This comes to 2^28 bytes, which also keeps the sizes that the decoders cast to int in range.
  if (bytes.size() > kMaxSamples * sizeof(int16_t)) throw Error("the sound is too long");
  const bool isWav = bytes.starts_with("RIFF");
  if (!isWav && !bytes.starts_with("OggS")) throw Error("not a WAV or Ogg Vorbis sound");
  Sound sound = isWav ? DecodeWav(bytes) : DecodeVorbis(bytes);
  if (sound.samples.empty()) throw Error("the sound has no samples");
  return sound;
}

}  // namespace orbis
