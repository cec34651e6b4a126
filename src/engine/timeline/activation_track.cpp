#include "engine/timeline/activation_track.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/clip_finder.h"
#include "engine/timeline/playable_director.h"

namespace orbis {
namespace {

class ActivationMixer : public PlayableBehaviour {
 public:
  ActivationMixer(const ActivationTrack& track, SceneObject& object, double timelineEnd)
      : m_Clips(track.clips, timelineEnd),
        m_Object(object),
        m_Afterwards(track.postPlaybackState),
        m_WasActive(object.activeSelf()) {}

  void ProcessFrame(const Playable& playable) override {
    if (m_Object) m_Object->SetActive(!m_Clips.PlayingAt(playable.time).empty());
  }

  void OnPlayableDestroy(const Playable&) override {
    if (!m_Object || m_Afterwards == PostPlaybackState::LeaveAsIs) return;
    m_Object->SetActive(m_Afterwards == PostPlaybackState::Revert ? m_WasActive
                                                                  : m_Afterwards == PostPlaybackState::Active);
  }

 private:
  ClipFinder m_Clips;
  Ref<SceneObject> m_Object;
  PostPlaybackState m_Afterwards;
  bool m_WasActive;
};

}  // namespace

void ActivationTrack::Describe(TypeBuilder<ActivationTrack>& type) {
  type.Field("postPlaybackState", &ActivationTrack::postPlaybackState);
}

BehaviourPtr ActivationTrack::CreateTrackMixer(PlayableGraph& graph, SceneObject&) {
  const auto object = FacetOf<SceneObject>(graph.GetResolver()->GetGenericBinding(*this));
  return object ? std::make_shared<ActivationMixer>(*this, *object, graph.duration()) : nullptr;
}

}  // namespace orbis
