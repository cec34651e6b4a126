/*
 * Switches a bound object on while a clip plays and off otherwise. The track makes one mixer for a
 * run; each frame it refreshes the binding and then sets the object's state, and on destruction it
 * settles what state remains.
 */
#include "engine/timeline/activation_track.h"

#include "engine/reflect/type_builder.h"
#include "engine/timeline/clip_finder.h"
#include "engine/timeline/track_binding.h"

namespace orbis {
namespace {

class ActivationMixer : public PlayableBehaviour {
 public:
  // Clips and end state are copied, so changing them on the track does not affect this mixer.
  ActivationMixer(const PlayableGraph& graph, ActivationTrack& track)
      : m_Clips(track.clips, graph.duration()), m_Binding(graph, track), m_Afterwards(track.postPlaybackState) {}

  void ProcessFrame(const Playable& playable) override {
    const bool rebound = m_Binding.Refresh();
    SceneObject* object = m_Binding.object().get();
    if (!object) return;
    // Must come before `SetActive`, or Revert would restore a state that the track itself had set.
    if (rebound) m_WasActive = object->activeSelf();
    object->SetActive(!m_Clips.PlayingAt(playable.time).empty());
  }

  void OnPlayableDestroy(const Playable&) override {
    if (!m_Binding.object() || m_Afterwards == PostPlaybackState::LeaveAsIs) return;
    const bool reverts = m_Afterwards == PostPlaybackState::Revert;
    // LeaveAsIs has already returned, so anything but Revert and Active switches the object off.
    m_Binding.object()->SetActive(reverts ? m_WasActive : m_Afterwards == PostPlaybackState::Active);
  }

 private:
  ClipFinder m_Clips;
  TrackBinding m_Binding;
  PostPlaybackState m_Afterwards;
  bool m_WasActive = false;
};

}  // namespace

void ActivationTrack::Describe(TypeBuilder<ActivationTrack>& type) {
  type.Field("postPlaybackState", &ActivationTrack::postPlaybackState);
}

BehaviourPtr ActivationTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject&) {
  return std::make_shared<ActivationMixer>(graph, *this);
}

}  // namespace orbis
