/*
 * Describes playable assets and their bindings to the type system, and lets an asset without
 * tracks play as a single clip.
 */
#include "engine/timeline/playable_asset.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/timeline/playable_graph.h"

namespace orbis {

void PlayableBinding::Describe(TypeBuilder<PlayableBinding>& type) {
  type.ReadOnly("streamName", &PlayableBinding::streamName).ReadOnly("sourceObject", &PlayableBinding::sourceObject);
}

void PlayableAsset::Describe(TypeBuilder<PlayableAsset>& type) {
  type.Property("duration", &PlayableAsset::duration)
      .Property("outputs", &PlayableAsset::outputs)
      .Method("CreatePlayable", &PlayableAsset::CreatePlayable);
}

void PlayableAsset::Populate(PlayableGraph& graph, SceneObject& owner) {
  // The clip runs from 0 for the asset's whole duration, and `CreatePlayable` is left to the graph
  // to call through this function.
  graph.AddClip({0, duration()}, [&] { return CreatePlayable(graph, owner); });
}

}  // namespace orbis
