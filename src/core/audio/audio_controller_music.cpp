#include "core/audio/audio_controller.h"
#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

std::string BundleOfTrack(const std::string& filename) { return "music/music/" + filename; }

Ref<AudioClip> LoadTrack(const std::string& filename) {
  return ResourceController::Load<AudioClip>(BundleOfTrack(filename), filename);
}

/// Keeps the track's bundle for as long as the scene has an object named after it.
void HoldTrack(const std::string& filename) {
  const std::string bundle = BundleOfTrack(filename);
  SceneObject* holder = nullptr;
  // Not `SceneObject::Find`, which would read the slashes as a path.
  Engine::current().scenes().VisitObjects(false, [&](SceneObject& object) {
    if (object.name() == bundle) holder = &object;
    return !holder;
  });
  AssetBundleManager::AddAutoUnloadAsset(holder ? *holder : SceneObject::Create(bundle), ToLower(bundle));
}

}  // namespace

void AudioController::PlayMusic(const std::string& filename, int loopCount) {
  const Ref<AudioClip> clip = LoadTrack(filename);
  if (clip == musicPlayer->clip()) return;
  // A fade-out that went on would stop the new track when it ends.
  CancelFadeOut(musicPlayer);
  Load(*musicPlayer, clip, loopCount);
  musicPlayer->Play();
  if (clip) HoldTrack(filename);
}

void AudioController::PlayMusic(const std::string& filename, float, int loopCount) {
  const Ref<AudioClip> clip = LoadTrack(filename);
  if (clip == musicPlayer->clip()) return;
  Load(*musicPlayer, clip, loopCount);
  HoldTrack(filename);
}

void AudioController::FadeMusic(const std::string& filename, float fadeSeconds, int loopCount) {
  const float volume = VolumeBeforeFade(musicPlayer);
  // What an earlier fade brought in is heard too, and would otherwise play on under the new track.
  Ref<AudioSource> heard = m_FadeIn.player ? m_FadeIn.player : m_ActiveMusicPlayer;
  if (m_FadeIn.tween) KillTween(m_FadeIn.tween);
  m_FadeIn = {};
  // A silent player has nothing to fade, and stays free for the new track.
  for (const Ref<AudioSource>& player : {musicPlayer, heard}) {
    if (player && player->isPlaying()) FadeOut(player, volume, fadeSeconds);
  }

  const Ref<AudioClip> clip = LoadTrack(filename);
  if (!clip) return;
  // The main player may be one of the cross-fade players; a player cannot fade in and out at once, so one that is
  // fading out is passed over while another is free.
  Ref<AudioSource> incoming = nextMusicPlayer();
  for (size_t tries = 1; tries < m_MusicPlayers.size() && IsFadingOut(incoming); ++tries) {
    const auto at = std::find(m_MusicPlayers.begin(), m_MusicPlayers.end(), incoming);
    incoming = m_MusicPlayers.end() - at > 1 ? at[1] : m_MusicPlayers.front();
  }
  CancelFadeOut(incoming);
  incoming->SetVolume(0);
  Load(*incoming, clip, loopCount);
  incoming->Play();
  m_FadeIn.player = incoming;
  m_FadeIn.tween = incoming->DOFade(volume, fadeSeconds)->OnComplete([self = Ref<AudioController>(this), incoming] {
    if (!self) return;
    self->m_ActiveMusicPlayer = incoming;
    self->m_FadeIn = {};
  });
}

void AudioController::StopMusic() {
  // After a cross-fade the track that is heard is on a cross-fade player, and a restart must leave it silent too.
  KillTween(m_FadeIn.tween);
  m_FadeIn = {};
  while (!m_FadeOuts.empty()) CancelFadeOut(m_FadeOuts.back().player);
  for (const Ref<AudioSource>& player : m_MusicPlayers) player->Stop();
  Unload(*musicPlayer);
}

void AudioController::SetMusicPlayerVolume(float volume) {
  // Running fades go on; a player that a fade stops still comes back at the new volume.
  for (const Ref<AudioSource>& player : m_MusicPlayers) player->SetVolume(volume);
  for (Fade& fade : m_FadeOuts) {
    if (std::find(m_MusicPlayers.begin(), m_MusicPlayers.end(), fade.player) != m_MusicPlayers.end()) {
      fade.volume = volume;
    }
  }
}

void AudioController::MuteMusics(bool isMute) {
  for (const Ref<AudioSource>& player : m_MusicPlayers) player->SetMute(isMute);
}

Ref<AudioSource> AudioController::MusicPlayer() {
  if (!m_ActiveMusicPlayer) m_ActiveMusicPlayer = nextMusicPlayer();
  return m_ActiveMusicPlayer;
}

Ref<AudioSource> AudioController::nextMusicPlayer() const {
  if (m_MusicPlayers.empty()) throw Error("the AudioController has no cross-fade player");
  const auto active = std::find(m_MusicPlayers.begin(), m_MusicPlayers.end(), m_ActiveMusicPlayer);
  return m_MusicPlayers.end() - active > 1 ? active[1] : m_MusicPlayers.front();
}

float AudioController::VolumeBeforeFade(const Ref<AudioSource>& player) const {
  for (const Fade& fade : m_FadeOuts) {
    if (fade.player == player) return fade.volume;
  }
  return player->volume();
}

bool AudioController::IsFadingOut(const Ref<AudioSource>& player) const {
  return std::any_of(m_FadeOuts.begin(), m_FadeOuts.end(), [&](const Fade& fade) { return fade.player == player; });
}

void AudioController::FadeOut(const Ref<AudioSource>& player, float volume, float seconds) {
  // One that is on its way out already goes on from where it is.
  if (IsFadingOut(player)) return;
  // A stopped player keeps its volume, or every later track on it, and the next fade that reads it, would be silent.
  TweenHandle tween = player->DOFade(0, seconds)->OnComplete([self = Ref<AudioController>(this), player, volume] {
    player->Stop();
    if (!self) return player->SetVolume(volume);
    self->CancelFadeOut(player);
  });
  m_FadeOuts.push_back({player, std::move(tween), volume});
}

void AudioController::CancelFadeOut(const Ref<AudioSource>& player) {
  const auto fade =
      std::find_if(m_FadeOuts.begin(), m_FadeOuts.end(), [&](const Fade& f) { return f.player == player; });
  if (fade == m_FadeOuts.end()) return;
  KillTween(fade->tween);
  if (player) player->SetVolume(fade->volume);
  m_FadeOuts.erase(fade);
}

}  // namespace orbis
