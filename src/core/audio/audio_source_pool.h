#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/maths.h"

namespace orbis {

/// Reusable sources for the sounds of one scene. It begins with those on its object and below it, and makes more.
class AudioSourcePool : public Component {
 public:
  static void Describe(TypeBuilder<AudioSourcePool>& type);

  AudioSource& Pop();
  void Push(AudioSource& source) { m_Sources.emplace_back(source); }
  /// Borrows a source for as long as the clip plays.
  void Play(Ref<AudioClip> clip) { StartCoroutine(CoPlay(Pop(), std::move(clip))); }
  /// The same with a source that is put at a point of the world, and starts in the next frame.
  void PlayAt(Vector3 position, Ref<AudioClip> clip) { StartCoroutine(CoPlayAt(position, std::move(clip))); }

 private:
  Routine CoPlay(Ref<AudioSource> source, Ref<AudioClip> clip);
  Routine CoPlayAt(Vector3 position, Ref<AudioClip> clip);

  std::vector<Ref<AudioSource>> m_Sources;
  bool m_TriedDefaultSources = false;
};

}  // namespace orbis
