#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace orbis {

/// Reusable sources for the sounds of one scene. It begins with those on its object and below it, and makes more.
class AudioSourcePool : public Component {
 public:
  static void Describe(TypeBuilder<AudioSourcePool>& type);

  AudioSource& Pop();
  void Push(AudioSource& source) { m_Sources.emplace_back(source); }
  /// Borrows a source for as long as the clip plays.
  void Play(Ref<AudioClip> clip) { StartCoroutine(CoPlay(std::move(clip))); }

 private:
  Routine CoPlay(Ref<AudioClip> clip);

  std::vector<Ref<AudioSource>> m_Sources;
  bool m_TriedDefaultSources = false;
};

}  // namespace orbis
