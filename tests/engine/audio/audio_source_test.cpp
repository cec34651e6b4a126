/*
 * Plays generated tones and small files through an AudioSource, steps the engine and measures what
 * was mixed, frequency by frequency, with an Ear. AudioSourceTest supplies the source, and
 * SoundTimeTest runs its checks once with an Ear and once without. The checks within a test build
 * on each other, as volume, pitch and position carry over from step to step. SdlAllocations stands
 * apart: it records the sizes that SDL asks its memory functions for.
 */
#include "engine/audio/audio_source.h"

#include <SDL_stdinc.h>

#include "engine/audio/sound.h"
#include "engine/base/error.h"
#include "support/content_test.h"
#include "support/project_paths.h"
#include "support/sounds.h"

namespace orbis {
namespace {

class AudioSourceTest : public ContentTest {
 protected:
  // The initializer runs after the ContentTest base is built, so what that base sets up is there
  // when the object is created.
  AudioSource& source = SceneObject::Create("Source").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, VolumeMuteAndPitchShapeTheMixedSamples) {
  const Ear ear;
  source.SetClip(ToneClip(400, 2));
  source.Play();
  StepFor(0.1);
  EXPECT_NEAR(ear.Level(400), 1, 0.03);
  source.SetVolume(0.5f);
  StepFor(0.1);
  EXPECT_NEAR(ear.Level(400), 0.5, 0.03);
  source.SetMute(true);
  StepFor(0.1);
  EXPECT_NEAR(ear.Level(400), 0, 0.001);
  source.SetMute(false);
  source.SetPitch(2);
  StepFor(0.1);
  // Pitch 2 moves the tone from 400 to 800 Hz, so the old frequency falls silent. The level is 0.5
  // because the volume set before the mute still holds.
  EXPECT_NEAR(ear.Level(400), 0, 0.01);
  EXPECT_NEAR(ear.Level(800), 0.5, 0.03);
}

TEST_F(AudioSourceTest, AnOggVorbisFileSoundsAsItWasEncoded) {
  // Half a second at half of full scale, made by the format's reference encoder.
  WriteAsset("Bundles/sounds/tone.ogg", ReadFile(SampleFolder() / "../tests/engine/audio/tone_400_hz.ogg"));
  const Ear ear;
  source.SetClip(LoadAsset<AudioClip>("sounds/tone"));
  source.Play();
  StepFor(0.2);
  EXPECT_FLOAT_EQ(source.clip()->length(), 0.5f);
  // A tone at half of full scale reads as level 1, the same as a ToneClip at full volume. The
  // margin is wider than for the generated tone because Vorbis is lossy.
  EXPECT_NEAR(ear.Level(400), 1, 0.1);
}

/// With the mixer, and with no device at all.
class SoundTimeTest : public AudioSourceTest, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Devices, SoundTimeTest, testing::Bool());

TEST_P(SoundTimeTest, ASoundTakesItsTimeAtItsPitchAndHoldsInTheBackground) {
  // The Ear is held until the end of the test though it is never asked for a level; a null pointer
  // gives the run without a device.
  const auto ear = GetParam() ? std::make_unique<Ear>() : nullptr;
  source.SetClip(ToneClip(400, 1));
  source.Play();
  StepFor(0.5);
  engine().SetPaused(true);
  StepFor(1);
  engine().SetPaused(false);
  // The second spent paused adds nothing to the half second played before it.
  EXPECT_NEAR(source.time(), 0.5, 0.02);
  source.SetPitch(2);
  // At pitch 2, 0.2 seconds use up 0.4 of the clip and bring it to 0.9 of its 1 second. The next
  // 0.1 would bring it to 1.1, so the sound ends there.
  StepFor(0.2);
  EXPECT_TRUE(source.isPlaying());
  StepFor(0.1);
  // Looping is switched on after the end and must not bring the stopped sound back.
  source.SetLoop(true);
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  // Two seconds at pitch 2 are four lengths of the clip, so it can still be playing only by
  // looping.
  StepFor(2);
  EXPECT_TRUE(source.isPlaying());
  source.object().SetActive(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ABrokenSoundIsAnErrorThatNamesItsFile) {
  const std::string wav = ToneWav(400, 0.25f);
  // Thirty bytes end inside the format chunk, which runs from byte 12 to byte 36. The last file
  // has the opening mark of an Ogg page, followed by a WAV.
  const std::pair<std::string, std::string> broken[] = {
      {"cut.wav", wav.substr(0, 30)}, {"prose.wav", "no sound"}, {"noise.ogg", "OggS" + wav}};
  for (const auto& [file, bytes] : broken) WriteAsset("Bundles/sounds/" + file, bytes);
  WriteAsset("Bundles/sounds/good.wav", wav);
  EXPECT_FLOAT_EQ(LoadAsset<AudioClip>("sounds/good")->length(), 0.25f);
  for (const auto& entry : broken) {
    // The address has no extension, so finding "cut.wav" in the message shows that the error names
    // the file and not just the address.
    const std::string address = "sounds/" + Path(entry.first).stem().string();
    EXPECT_THAT(ErrorOf([&] { LoadAsset(address); }), testing::HasSubstr(entry.first));
  }
}

// The largest block that SDL is asked for while it lives: the WAV reader takes memory for a chunk before reading it.
class SdlAllocations {
 public:
  // The real functions are saved before the swap, because the replacements call them. Freeing
  // stays with the original function, so a block may outlive this object.
  SdlAllocations() {
    SDL_GetMemoryFunctions(&s_Malloc, &s_Calloc, &s_Realloc, &s_Free);
    s_Largest = 0;
    SDL_SetMemoryFunctions([](size_t size) { return s_Malloc(Note(size)); },
                           [](size_t count, size_t size) { return s_Calloc(count, Note(count * size)); },
                           [](void* block, size_t size) { return s_Realloc(block, Note(size)); }, s_Free);
  }
  ~SdlAllocations() { SDL_SetMemoryFunctions(s_Malloc, s_Calloc, s_Realloc, s_Free); }
  size_t largest() const { return s_Largest; }

 private:
  static size_t Note(size_t size) {
    s_Largest = std::max(s_Largest, size);
    return size;
  }

  // SDL takes plain function pointers, so the replacements cannot capture an object and their
  // state has to be static. Two of these objects must not live at once: the second would save the
  // first one's replacements as the originals.
  static inline SDL_malloc_func s_Malloc;
  static inline SDL_calloc_func s_Calloc;
  static inline SDL_realloc_func s_Realloc;
  static inline SDL_free_func s_Free;
  static inline size_t s_Largest;
};

TEST(SoundTest, AWavWhoseChunkOutgrowsItsFileIsRefusedBeforeItsLengthIsTaken) {
  std::string wav = ToneWav(400, 0.01f);
  // The data chunk's length, after "RIFF", the file's length, "WAVE" and the format chunk: 3.5 GB.
  wav.replace(40, 4, "\x10\x00\xd2\xd2");
  const SdlAllocations allocations;
  EXPECT_THROW(DecodeSound(wav), Error);
  EXPECT_LT(allocations.largest(), size_t{1} << 20);
}

}  // namespace
}  // namespace orbis
