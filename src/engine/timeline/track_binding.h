#pragma once

#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

/// The scene object that a track is bound to, kept up to date during a run at no cost while the bindings stay.
class TrackBinding {
 public:
  TrackBinding(const PlayableGraph& graph, PlayableAsset& track) : m_Director(graph.GetResolver()), m_Track(track) {}

  /// As of the last `Refresh`.
  const Ref<SceneObject>& object() const { return m_Object; }

  /// Answers whether it is another object now.
  bool Refresh() {
    if (!m_Director || std::exchange(m_Version, m_Director->bindingsVersion()) == m_Director->bindingsVersion()) {
      return false;
    }
    const auto bound = FacetOf<SceneObject>(m_Director->GetGenericBinding(*m_Track));
    return std::exchange(m_Object, bound) != bound;
  }

 private:
  Ref<PlayableDirector> m_Director;
  Ref<PlayableAsset> m_Track;
  Ref<SceneObject> m_Object;
  int64_t m_Version = -1;
};

}  // namespace orbis
