/*
 * Plays tones through the AudioController and measures the mix, so the tests judge by what is
 * heard and not just by the players' state. The constructor writes a sound file for each clip,
 * boots the game and sets the music to 0.4 and the sounds to 0.2; the tests then give orders from
 * Lua or C++, let time pass and read the levels from ear. Heard moves the clock on by 0.1 s
 * itself, which has to be counted in with every fade and clip length around it.
 */
#include "core/audio/audio_controller.h"

#include "core/audio/audio_source_pool.h"
#include "core/content/resource_controller.h"
#include "support/game_test.h"
#include "support/sounds.h"

namespace orbis {
namespace {

// Each clip is a tone of its own, so the mix tells which are playing.
constexpr float kMarch = 400;
constexpr float kHymn = 600;
constexpr float kHorn = 800;
constexpr float kBell = 1000;
constexpr float kCoin = 1200;
constexpr float kClash = 1400;
constexpr float kHail = 1600;
constexpr float kAnthem = 1800;

class AudioControllerTest : public GameTest {
 protected:
  AudioControllerTest() {
    const std::pair<std::string, float> clips[] = {{"music/march/March", kMarch}, {"music/hymn/Hymn", kHymn},
                                                   {"sound/horn", kHorn},         {"sound/bell", kBell},
                                                   {"sound/coin", kCoin},         {"battle/clash", kClash},
                                                   {"voice/hail", kHail},         {"music/anthem/Anthem", kAnthem}};
    // Each clip lasts half a second, which the waiting times in the tests build on.
    for (const auto& [path, hertz] : clips) WriteAsset("Bundles/music/" + path + ".wav", ToneWav(hertz, 0.5f));
    Boot("audio = AudioController.instance");
    Lua("root:SetMusicPlayerVolume(0.4) root:SetSoundPlayerVolume(0.2)");
  }

  AudioController& audio() { return *AudioController::instance(); }

  /// The tones that are heard a moment from now.
  std::vector<float> Heard() {
    StepFor(0.1);
    std::vector<float> tones{kMarch, kHymn, kHorn, kBell, kCoin, kClash, kHail, kAnthem};
    // The limit lies below the quietest volume set here, 0.1, with room for a track that is partly
    // faded. The tones come back in the order of the list above, not in the order in which they
    // started.
    std::erase_if(tones, [&](float hertz) { return ear.Level(hertz) < 0.03f; });
    return tones;
  }

  const Ear ear;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AudioControllerTest, MusicCrossFadesTimeAfterTimeAndStopsAtARestart) {
  const Ref<AudioSource> main = audio().musicPlayer;
  Lua("root:PlayMusic('March', -1)");
  StepFor(0.2);
  // Asking for the track that is already playing must not start it again, so its time still reads
  // 0.2.
  Lua("root:PlayMusic('March', -1)");
  EXPECT_NEAR(main->time(), 0.2, 0.02);

  Lua("root:FadeMusic('Hymn', 2, -1)");
  StepFor(0.6);
  // Both tracks stand at half of the 0.4 volume here, so together they keep the full level.
  EXPECT_NEAR(ear.Level(kMarch), 0.2, 0.03);
  EXPECT_NEAR(ear.Level(kHymn), 0.2, 0.03);
  StepFor(1.5);
  EXPECT_THAT(Heard(), ElementsAre(kHymn));
  EXPECT_NEAR(ear.Level(kHymn), 0.4, 0.02);
  // MusicPlayer() follows the fade to the source that now carries the music, while the musicPlayer
  // member stays the main source throughout.
  EXPECT_EQ(audio().MusicPlayer()->clip()->name(), "Hymn");
  EXPECT_EQ(audio().musicPlayer, main);

  // The second fade takes over from the track that the first brought in, at the same volume.
  Lua("root:FadeMusic('March', 1, -1)");
  StepFor(0.3);
  EXPECT_GT(ear.Level(kMarch), 0.1);
  EXPECT_GT(ear.Level(kHymn), 0.1);
  StepFor(0.8);
  EXPECT_THAT(Heard(), ElementsAre(kMarch));
  EXPECT_NEAR(ear.Level(kMarch), 0.4, 0.02);
  EXPECT_EQ(audio().MusicPlayer()->clip()->name(), "March");

  // A fade this long is certainly unfinished at the restart, which must silence both of its
  // tracks.
  Lua("root:FadeMusic('Hymn', 60, -1)");
  RestartGame();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioControllerTest, PlayAndStopActOnTheMainPlayerDuringAndAfterAFade) {
  const Ref<AudioSource> main = audio().musicPlayer;
  Lua("root:PlayMusic('March', -1) root:FadeMusic('Hymn', 1, -1)");
  StepFor(0.3);
  // The fade-out must not stop the new track when it ends.
  Lua("root:PlayMusic('Anthem', -1)");
  StepFor(1);
  EXPECT_EQ(audio().musicPlayer, main);
  EXPECT_EQ(main->clip()->name(), "Anthem");
  // Anthem took the place of March on the main player. Hymn had come in on the other source and
  // plays on beside it until StopMusic ends both.
  EXPECT_THAT(Heard(), ElementsAre(kHymn, kAnthem));
  EXPECT_NEAR(ear.Level(kAnthem), 0.4, 0.02);

  Lua("audio:StopMusic()");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(main->clip());
}

TEST_F(AudioControllerTest, AVolumeSetDuringAFadeLetsTheFadeRunOn) {
  const Ref<AudioSource> main = audio().musicPlayer;
  Lua("root:PlayMusic('March', -1) root:FadeMusic('Hymn', 1, -1)");
  StepFor(0.3);
  // At 0.3 s into the fade the new volume must neither end it nor be overwritten by it: March
  // still fades out, the main player stops, and its volume then reads the new 0.1.
  Lua("root:SetMusicPlayerVolume(0.1)");
  EXPECT_THAT(Heard(), ElementsAre(kMarch, kHymn));
  StepFor(1);
  EXPECT_THAT(Heard(), ElementsAre(kHymn));
  EXPECT_FALSE(main->isPlaying());
  EXPECT_FLOAT_EQ(main->volume(), 0.1f);
}

TEST_F(AudioControllerTest, ATracksBundleIsHeldByOneObjectNamedAfterIt) {
  // Stopping and playing again must reuse the object that holds the bundle, not add a second one.
  Lua("root:PlayMusic('March', -1) audio:StopMusic() root:PlayMusic('March', -1)");
  const auto roots = engine().scenes().active().GetRootObjects();
  EXPECT_EQ(std::count_if(roots.begin(), roots.end(), [](auto* root) { return root->name() == "music/music/March"; }),
            1);
  ResourceController::CollectUnloadAsset(true);
  Step();
  // Getting the very clip that the player holds shows that the collection did not unload its
  // bundle.
  EXPECT_EQ(ResourceController::Load<AudioClip>("music/music/March", "March"), audio().musicPlayer->clip());
}

TEST_F(AudioControllerTest, MutexClipsWaitTheirTurnOnceAndOthersNever) {
  Lua(R"(
    audio.mutexList = { "horn", "bell" }
    for _, name in ipairs({ "horn", "bell", "bell", "coin", "unknown" }) do audio:PlaySound(name) end)");
  EXPECT_THAT(Heard(), ElementsAre(kHorn, kCoin));
  StepFor(0.5);
  EXPECT_THAT(Heard(), ElementsAre(kBell));
  // The bell began at about 0.5 and ended at about 1.0. A second one in the queue would still be
  // heard now, at 1.2.
  StepFor(0.5);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioControllerTest, SoundPlayersAreTakenInTurnAndBattlePlayersMultiply) {
  // Three players serve in turn, so the fourth sound takes the first player and cuts off horn.
  Lua("for _, name in ipairs({ 'horn', 'bell', 'coin', 'coin' }) do root:PlaySound(name, 0) end");
  EXPECT_THAT(Heard(), ElementsAre(kBell, kCoin));

  audio().ScaleBattleMusic(2);
  const Ref<AudioSource> first = audio().PlayBattleAudio("clash");
  const Ref<AudioSource> second = audio().PlayBattleAudio("clash");
  // The first battle player is still busy, so a second one is made; once both are done, the first
  // is used again.
  EXPECT_EQ(second->name(), "BattleSound2");
  EXPECT_FALSE(audio().PlayBattleAudio("unknown"));
  StepFor(0.1);
  // Doubling the speed also doubles the pitch, so clash is heard at 2800 Hz and its 0.5 s pass in
  // 0.25. It is therefore over 0.3 s after it began.
  EXPECT_GT(ear.Level(2 * kClash), 0.3);
  StepFor(0.2);
  EXPECT_FALSE(second->isPlaying());
  EXPECT_EQ(audio().PlayBattleAudio("clash"), first);
}

TEST_F(AudioControllerTest, MusicAndSoundsAreMutedApart) {
  Lua(R"(
    root:PlayMusic("March", -1) root:PlaySound("coin", -1) root:PlayVoice("hail", -1) audio:PlayBattleAudio("clash")
    root:MuteSounds(true))");
  EXPECT_THAT(Heard(), ElementsAre(kMarch));
  // Muting silences the sounds without stopping them: those begun before it are heard again as
  // soon as it is lifted. Voices and battle sounds go with the sounds, not with the music.
  Lua("root:MuteSounds(false) root:MuteMusics(true)");
  EXPECT_THAT(Heard(), ElementsAre(kCoin, kClash, kHail));
}

TEST_F(AudioControllerTest, APoolUsesItsOwnSourcesFirstAndTakesThemBack) {
  auto& pool = *Spawn(R"({"components": [{"type": "AudioSourcePool"}, {"type": "AudioSource"}]})")
                    .GetComponent<AudioSourcePool>();
  // Two clips at once need one source more than the object has, and it is added as a child. The
  // second round must find both free again, so the count of children stays at 1.
  for (int round = 0; round < 2; ++round) {
    pool.Play(ToneClip(kHorn, 0.2f));
    pool.Play(ToneClip(kBell, 0.2f));
    EXPECT_THAT(Heard(), ElementsAre(kHorn, kBell));
    EXPECT_NEAR(ear.Level(kBell), 0.2, 0.02);
    StepFor(0.2);
  }
  EXPECT_EQ(pool.transform().childCount(), 1);
  // A source that was taken back has let go of its clip.
  EXPECT_FALSE(pool.Pop().clip());
}

}  // namespace
}  // namespace orbis
