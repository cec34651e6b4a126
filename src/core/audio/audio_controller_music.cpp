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
  FinishFade();
  Load(*musicPlayer, clip, loopCount);
  musicPlayer->Play();
  if (clip) HoldTrack(filename);
}

void AudioController::PlayMusic(const std::string& filename, float, int loopCount) {
  const Ref<AudioClip> clip = LoadTrack(filename);
  if (clip == musicPlayer->clip()) return;
  FinishFade();
  Load(*musicPlayer, clip, loopCount);
  HoldTrack(filename);
}

void AudioController::FadeMusic(const std::string& filename, float fadeSeconds, int loopCount) {
  FinishFade();
  const Ref<AudioSource> outgoing = musicPlayer;
  const float volume = outgoing->volume();
  m_FadeOut = outgoing->DOFade(0, fadeSeconds)->OnComplete([outgoing, volume] {
    outgoing->Stop();
    outgoing->SetVolume(volume);
  });

  const Ref<AudioClip> clip = LoadTrack(filename);
  if (!clip) return;
  // The main player may be one of the cross-fade players, and cannot fade in and out at once.
  if (nextMusicPlayer() == outgoing) m_ActiveMusicPlayer = outgoing;
  const Ref<AudioSource> incoming = nextMusicPlayer();
  if (incoming == outgoing) KillTween(m_FadeOut);
  incoming->SetVolume(0);
  Load(*incoming, clip, loopCount);
  incoming->Play();
  musicPlayer = incoming;
  m_FadeIn = incoming->DOFade(volume, fadeSeconds)->OnComplete([self = Ref<AudioController>(this), incoming] {
    if (self) self->m_ActiveMusicPlayer = incoming;
  });
}

void AudioController::StopMusic() {
  FinishFade();
  Unload(*musicPlayer);
}

void AudioController::SetMusicPlayerVolume(float volume) {
  // A fade that went on would end at the old volume.
  FinishFade();
  for (const Ref<AudioSource>& player : m_MusicPlayers) player->SetVolume(volume);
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

void AudioController::FinishFade() {
  for (const TweenHandle& fade : {std::exchange(m_FadeOut, nullptr), std::exchange(m_FadeIn, nullptr)}) {
    if (fade) fade->Complete();
  }
}

}  // namespace orbis
