#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace orbis {

/// The game's music, voices, interface sounds and battle sounds, played by name on sources that the scene provides. A
/// negative `loopCount` loops; any other plays once.
class AudioController : public Component {
 public:
  static void Describe(TypeBuilder<AudioController>& type);

  /// The first one that woke.
  static Ref<AudioController> instance();
  /// The same; throws when the scene has none.
  static AudioController& Required();
  /// As last given to the sound players; pooled sources play at it too.
  static float& SoundVolume();

  // Music (audio_controller_music.cpp). Each track has a bundle of its own.
  /// The track that the main player holds already goes on undisturbed.
  void PlayMusic(const std::string& filename, int loopCount);
  /// Gives the main player the track without starting it; `fadeSeconds` is not used.
  void PlayMusic(const std::string& filename, float fadeSeconds, int loopCount);
  /// Fades out the main player, and the track that an earlier fade brought in, and fades the new track in on the next
  /// free cross-fade player, which becomes the active one. The main player stays the main player.
  void FadeMusic(const std::string& filename, float fadeSeconds, int loopCount);
  /// The main player, and the cross-fade players too.
  void StopMusic();
  /// These two act on the cross-fade players.
  void SetMusicPlayerVolume(float volume);
  void MuteMusics(bool isMute);
  /// The cross-fade player that is current.
  Ref<AudioSource> MusicPlayer();
  Ref<AudioSource> nextMusicPlayer() const;

  // A missing clip changes nothing.
  void PlayVoice(const std::string& filename, int loopCount);
  /// Takes the sound players in turn, busy or not. A mutex clip waits for the one that is playing.
  void PlaySound(const std::string& filename, int loopCount = 0);
  void PlaySound(const Ref<AudioClip>& clip);
  /// On the first idle battle player, or on a new one. Null for a missing clip.
  Ref<AudioSource> PlayBattleAudio(const std::string& fileName);
  /// Sets the pitch of the battle players.
  void ScaleBattleMusic(float timeScale);
  void SetSoundPlayerVolume(float volume);
  /// Battle sounds and the voice too.
  void MuteSounds(bool isMute);
  void StopSounds();
  void StopAll();

  bool IsInMutex(const std::string& clipName) const;
  bool IsMutexPlay() const;
  bool CheckMutexClip(const std::string& clipName) const { return IsInMutex(clipName) && IsMutexPlay(); }
  /// Starts the first waiting clip unless a mutex clip is playing.
  void CheckPlay();

  Ref<AudioSource> musicPlayer;
  std::vector<Ref<AudioSource>> soundPlayerList;
  std::vector<Ref<AudioSource>> battleSoundPlayerList;
  Ref<AudioSource> voicePlayer;
  /// The names of the clips that must not overlap each other.
  std::vector<std::string> mutexList;

 private:
  void Awake() override;

  static void Load(AudioSource& player, Ref<AudioClip> clip, int loopCount);
  static void Unload(AudioSource& player);
  /// The volume that the player had before a running fade-out began.
  float VolumeBeforeFade(const Ref<AudioSource>& player) const;
  bool IsFadingOut(const Ref<AudioSource>& player) const;
  /// The player stops at the end and gets `volume` back.
  void FadeOut(const Ref<AudioSource>& player, float volume, float seconds);
  /// Leaves the player where it is, at its volume from before the fade.
  void CancelFadeOut(const Ref<AudioSource>& player);
  AudioSource& NextSoundPlayer();
  AudioSource& IdleBattlePlayer();
  void StartSound(Ref<AudioClip> clip, int loopCount);
  Routine CoWatch(Ref<AudioSource> player);

  std::vector<Ref<AudioSource>> m_MusicPlayers;

  Ref<AudioSource> m_ActiveMusicPlayer;
  struct Fade {
    Ref<AudioSource> player;
    TweenHandle tween;
    float volume = 0;
  };
  std::vector<Fade> m_FadeOuts;
  Fade m_FadeIn;
  std::deque<Ref<AudioClip>> m_WaitingClips;
  size_t m_SoundIndex = 0;
};

}  // namespace orbis
