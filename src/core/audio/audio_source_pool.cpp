/*
 * Lends out audio sources and takes them back when their clip ends. Pop hands over a source,
 * CoPlay plays on it and pushes it back, so m_Sources holds only idle ones.
 */
#include "core/audio/audio_source_pool.h"

#include "core/audio/audio_controller.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void AudioSourcePool::Describe(TypeBuilder<AudioSourcePool>& type) {
  type.Method("Pop", &AudioSourcePool::Pop)
      .Method("Push", &AudioSourcePool::Push)
      .Method("Play", &AudioSourcePool::Play);
}

AudioSource& AudioSourcePool::Pop() {
  std::erase_if(m_Sources, std::mem_fn(&RefBase::expired));
  // The exchange lets this search run once; a second one would also collect sources that are still
  // on loan.
  if (m_Sources.empty() && !std::exchange(m_TriedDefaultSources, true)) {
    for (AudioSource* source : object().GetComponentsInChildren<AudioSource>()) Push(*source);
  }
  if (m_Sources.empty()) return SceneObject::Create("AudioSource", &transform()).AddComponent<AudioSource>();
  AudioSource& top = *m_Sources.back();
  m_Sources.pop_back();
  return top;
}

Routine AudioSourcePool::CoPlay(Ref<AudioSource> source, Ref<AudioClip> clip) {
  source->SetVolume(AudioController::SoundVolume());
  source->SetClip(std::move(clip));
  source->Play();
  while (source && source->isPlaying()) co_await NextFrame();
  // The source may be destroyed while it plays, and must not go back then.
  if (!source) co_return;
  source->SetClip(nullptr);
  Push(*source);
}

Routine AudioSourcePool::CoPlayAt(Vector3 position, Ref<AudioClip> clip) {
  // Borrowed before the wait, so no other call can get the same source in between.
  const Ref<AudioSource> source = Pop();
  source->transform().SetPosition(position);
  co_await NextFrame();
  co_await CoPlay(source, clip);
}

}  // namespace orbis
