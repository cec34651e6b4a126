#pragma once

#include <string_view>

#include "engine/reflect/ref.h"

namespace orbis {

class Animator;
class PlayableDirector;

/// Binds the first track of that name, if there is one. Throws unless the director's asset is a timeline.
void BindTimelineTrack(PlayableDirector& director, std::string_view trackName, Ref<Animator> animator);

}  // namespace orbis
