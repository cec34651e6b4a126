/*
 * Offers scripts the sound functions of the audio controller as methods of the root. Each call is
 * passed straight on, and the controller is looked up anew every time, so the root holds no
 * reference to it.
 */
#include "core/audio/audio_controller.h"
#include "engine/reflect/type_builder.h"
#include "root/game_controller.h"

namespace orbis {
namespace {

AudioController& Audio() { return AudioController::Required(); }

}  // namespace

void GameController::DescribeAudio(TypeBuilder<GameController>& type) {
  using Root = GameController;
  using Name = const std::string&;
  // The root argument is there because these are registered as its methods; most leave it unused.
  // PlaySound has two forms, by file name and by clip. The default of 0 is for loopCount, so it
  // must stay right behind the file name form.
  type.Method("PlayMusic", [](Root&, Name filename, int loopCount) { Audio().PlayMusic(filename, loopCount); })
      .Method("PlayVoice", [](Root&, Name filename, int loopCount) { Audio().PlayVoice(filename, loopCount); })
      .Method("FadeMusic", [](Root&, Name filename, float seconds,
                              int loopCount) { Audio().FadeMusic(filename, seconds, loopCount); })
      .Method("PlaySound", [](Root& root, Name filename, int loopCount) { root.PlaySound(filename, loopCount); })
      .Defaults(0)
      .Method("PlaySound", [](Root& root, const Ref<AudioClip>& clip) { root.PlaySound(clip); })
      .Method("SetMusicPlayerVolume", [](Root&, float volume) { Audio().SetMusicPlayerVolume(volume); })
      .Method("SetSoundPlayerVolume", [](Root&, float volume) { Audio().SetSoundPlayerVolume(volume); })
      .Method("MuteMusics", [](Root&, bool isMute) { Audio().MuteMusics(isMute); })
      .Method("MuteSounds", [](Root&, bool isMute) { Audio().MuteSounds(isMute); });
}

void GameController::PlaySound(const std::string& filename, int loopCount) { Audio().PlaySound(filename, loopCount); }

void GameController::PlaySound(const Ref<AudioClip>& clip) { Audio().PlaySound(clip); }

}  // namespace orbis
