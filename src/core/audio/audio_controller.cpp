/*
 * Plays voices, interface sounds and battle sounds by loading a clip by name from a fixed bundle
 * and giving it to one of the scene's sources. Named interface sounds pass a mutex check first: a
 * clip that must not overlap goes to m_WaitingClips, otherwise StartSound plays it and starts
 * CoWatch. When the watched player falls silent, CoWatch calls CheckPlay, which takes the next
 * waiting clip. The current controller and the sound volume live in AudioStatics, outside any
 * single controller.
 */
#include "core/audio/audio_controller.h"

#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "engine/base/error.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

constexpr const char* kVoiceBundle = "music/voice";
constexpr const char* kSoundBundle = "music/sound";
constexpr const char* kBattleBundle = "music/battle";

struct AudioStatics {
  Ref<AudioController> instance;
  float soundVolume = 1;
};

}  // namespace

void AudioController::Describe(TypeBuilder<AudioController>& type) {
  using Self = AudioController;
  type.StaticProperty("instance", &instance)
      .StaticProperty(
          "SoundVolume", [] { return float{SoundVolume()}; }, [](float volume) { SoundVolume() = volume; })
      .Field("musicPlayer", &Self::musicPlayer)
      .Stored("_musicPlayers", &Self::m_MusicPlayers)
      .Field("soundPlayerList", &Self::soundPlayerList)
      .Field("battleSoundPlayerList", &Self::battleSoundPlayerList)
      .Field("voicePlayer", &Self::voicePlayer)
      .Field("mutexList", &Self::mutexList);

  // Overloaded methods are wrapped in lambdas, because a plain member pointer to an overloaded
  // name would be ambiguous.
  type.Method("PlayMusic", [](Self& self, const std::string& name, int loopCount) { self.PlayMusic(name, loopCount); })
      .Method("PlayMusic", [](Self& self, const std::string& name, float fadeSeconds,
                              int loopCount) { self.PlayMusic(name, fadeSeconds, loopCount); })
      .Method("FadeMusic", &Self::FadeMusic)
      .Method("StopMusic", &Self::StopMusic)
      .Method("SetMusicPlayerVolume", &Self::SetMusicPlayerVolume)
      .Method("MuteMusics", &Self::MuteMusics)
      .Property("MusicPlayer", &Self::MusicPlayer,
                [](Self& self, Ref<AudioSource> player) { self.m_ActiveMusicPlayer = std::move(player); })
      .Property("nextMusicPlayer", &Self::nextMusicPlayer);

  type.Method("PlayVoice", &Self::PlayVoice)
      .Method("PlaySound", [](Self& self, const std::string& name, int loopCount) { self.PlaySound(name, loopCount); })
      .Defaults(0)
      .Method("PlaySound", [](Self& self, const Ref<AudioClip>& clip) { self.PlaySound(clip); })
      .Method("PlayBattleAudio", &Self::PlayBattleAudio)
      .Method("ScaleBattleMusic", &Self::ScaleBattleMusic)
      .Method("SetSoundPlayerVolume", &Self::SetSoundPlayerVolume)
      .Method("MuteSounds", &Self::MuteSounds)
      .Method("StopSounds", &Self::StopSounds)
      .Method("StopAll", &Self::StopAll)
      .Method("IsInMutex", &Self::IsInMutex)
      .Method("IsMutexPlay", &Self::IsMutexPlay)
      .Method("CheckMutexClip", &Self::CheckMutexClip)
      .Method("CheckPlay", &Self::CheckPlay);
}

Ref<AudioController> AudioController::instance() { return Service<AudioStatics>().instance; }

AudioController& AudioController::Required() {
  if (const Ref<AudioController> audio = instance()) return *audio;
  throw Error("the scene has no AudioController");
}

float& AudioController::SoundVolume() { return Service<AudioStatics>().soundVolume; }

void AudioController::PlayVoice(const std::string& filename, int loopCount) {
  const auto clip = ResourceController::Load<AudioClip>(kVoiceBundle, filename);
  if (!clip) return;
  Load(*voicePlayer, clip, loopCount);
  voicePlayer->Play();
  // Reached only after a successful load; it ties the bundle to this controller's object.
  AssetBundleManager::AddAutoUnloadAsset(object(), kVoiceBundle);
}

void AudioController::PlaySound(const std::string& filename, int loopCount) {
  // Drops a repeat of the clip that is last in the queue. Only the last is compared: with A
  // waiting, another A is ignored, but A, B, A queues all three.
  if (!m_WaitingClips.empty() && m_WaitingClips.back() && m_WaitingClips.back()->name() == filename) return;
  const auto clip = ResourceController::Load<AudioClip>(kSoundBundle, filename);
  if (!clip) return;
  if (CheckMutexClip(clip->name())) {
    // Only the clip is queued, not loopCount; CheckPlay later starts it with 0, so it plays once.
    m_WaitingClips.push_back(clip);
  } else {
    StartSound(clip, loopCount);
  }
}

// Goes straight to the next player, with no mutex check, queue, watcher or bundle registration.
void AudioController::PlaySound(const Ref<AudioClip>& clip) {
  if (!clip) return;
  AudioSource& player = NextSoundPlayer();
  player.SetClip(clip);
  player.Play();
}

Ref<AudioSource> AudioController::PlayBattleAudio(const std::string& fileName) {
  const auto clip = ResourceController::Load<AudioClip>(kBattleBundle, fileName);
  if (!clip) return nullptr;
  AudioSource& player = IdleBattlePlayer();
  player.SetClip(clip);
  player.Play();
  AssetBundleManager::AddAutoUnloadAsset(object(), kBattleBundle);
  return player;
}

void AudioController::ScaleBattleMusic(float timeScale) {
  for (const Ref<AudioSource>& player : battleSoundPlayerList) player->SetPitch(timeScale);
}

void AudioController::SetSoundPlayerVolume(float volume) {
  SoundVolume() = volume;
  // Battle players and the voice player keep their own volumes.
  for (const Ref<AudioSource>& player : soundPlayerList) player->SetVolume(volume);
}

void AudioController::MuteSounds(bool isMute) {
  for (const Ref<AudioSource>& player : soundPlayerList) player->SetMute(isMute);
  for (const Ref<AudioSource>& player : battleSoundPlayerList) player->SetMute(isMute);
  if (voicePlayer) voicePlayer->SetMute(isMute);
}

void AudioController::StopSounds() {
  for (const Ref<AudioSource>& player : soundPlayerList) Unload(*player);
}

void AudioController::StopAll() {
  StopSounds();
  StopMusic();
}

bool AudioController::IsInMutex(const std::string& clipName) const {
  return std::find(mutexList.begin(), mutexList.end(), clipName) != mutexList.end();
}

bool AudioController::IsMutexPlay() const {
  return std::any_of(soundPlayerList.begin(), soundPlayerList.end(), [this](const Ref<AudioSource>& player) {
    // A player that has finished still holds its clip, so the name alone does not prove that a
    // mutex clip is being heard; a player without a clip is skipped before its name is read.
    return player->clip() && IsInMutex(player->clip()->name()) && player->isPlaying();
  });
}

void AudioController::CheckPlay() {
  if (m_WaitingClips.empty() || IsMutexPlay()) return;
  // Takes one clip per call. With A and B waiting, A starts now, and B gets its turn when the
  // watcher of A calls back here.
  Ref<AudioClip> clip = std::move(m_WaitingClips.front());
  m_WaitingClips.pop_front();
  StartSound(std::move(clip), 0);
}

void AudioController::Awake() {
  // A later controller leaves the first in place, and can take over only once the stored reference
  // is empty.
  if (!instance()) Service<AudioStatics>().instance = this;
}

void AudioController::Load(AudioSource& player, Ref<AudioClip> clip, int loopCount) {
  player.SetClip(std::move(clip));
  // Set on every load because players are reused: after a clip with loopCount -1, the next one
  // with 0 must switch looping off again.
  player.SetLoop(loopCount < 0);
}

void AudioController::Unload(AudioSource& player) {
  player.Stop();
  player.SetClip(nullptr);
}

// Hands out players in rotation without asking whether they are busy, so a new sound may cut off
// an old one.
AudioSource& AudioController::NextSoundPlayer() {
  if (soundPlayerList.empty()) throw Error("the AudioController has no sound player");
  // Checked before use, which also covers a list that has shrunk. With three players the indices
  // run 0, 1, 2, and then 3 wraps to 0.
  if (m_SoundIndex >= soundPlayerList.size()) m_SoundIndex = 0;
  return *soundPlayerList[m_SoundIndex++];
}

// Reuses the first silent player, and otherwise clones the first in the list beside it. The list
// grows to the largest number of battle sounds heard at once and is not cut back here.
AudioSource& AudioController::IdleBattlePlayer() {
  if (battleSoundPlayerList.empty()) throw Error("the AudioController has no battle sound player");
  for (const Ref<AudioSource>& player : battleSoundPlayerList) {
    if (!player->isPlaying()) return *player;
  }
  const AudioSource& first = *battleSoundPlayerList.front();
  AudioSource& added = Instantiate(first, first.transform().parent());
  battleSoundPlayerList.emplace_back(added);
  // Named after it joins the list, so the count includes it: the first clone next to a single
  // player becomes "BattleSound2".
  added.SetName(fmt::format("BattleSound{}", battleSoundPlayerList.size()));
  return added;
}

void AudioController::StartSound(Ref<AudioClip> clip, int loopCount) {
  AudioSource& player = NextSoundPlayer();
  Load(player, std::move(clip), loopCount);
  player.Play();
  AssetBundleManager::AddAutoUnloadAsset(object(), kSoundBundle);
  StartCoroutine(CoWatch(player));
}

// Waits a frame before the first look at the player. The loop follows the player, not the clip, so
// if the rotation gives the player another sound, the wait lasts until that one ends too. A
// destroyed player also ends the wait, so the queue still moves on.
Routine AudioController::CoWatch(Ref<AudioSource> player) {
  do {
    co_await NextFrame();
  } while (player && player->isPlaying());
  CheckPlay();
}

}  // namespace orbis
