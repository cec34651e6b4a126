/*
 * Adds the audio components to the type registry under fixed names.
 */
#include "core/audio/registration.h"

#include "core/audio/audio_source_pool.h"
#include "core/audio/sound_players.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void RegisterGameAudioTypes(TypeRegistry& types) {
  types.Add<AudioController, Component>("AudioController");
  types.Add<AudioSourcePool, Component>("Game.Audio.AudioSourcePool");
  // The two click and event players have no Describe of their own, so their members are listed
  // here.
  types.Add<SoundClickPlayer, Component>("SoundClickPlayer")
      .Field("clip", &SoundClickPlayer::clip)
      .Method("OnPointerClick", &SoundClickPlayer::OnPointerClick);
  types.Add<SoundPlayer, Component>("SoundPlayer").Method("PlaySound", &SoundPlayer::PlaySound);
}

}  // namespace orbis
