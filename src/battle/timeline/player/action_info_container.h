#pragma once

#include "battle/timeline/records/hero_action_info.h"
#include "engine/scene/component.h"

namespace orbis {

/// Tells the clips of the director beside it which action they play.
class ActionInfoContainer : public Component {
 public:
  ActionInfoPtr playingInfo;
};

}  // namespace orbis
