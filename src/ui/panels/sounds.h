#pragma once

#include <optional>
#include <string>

#include "core/audio/audio_controller.h"
#include "engine/base/error.h"

namespace orbis {

/// Plays a sound once through the root, for an event that a template or a list has wired; wiring that forgot the
/// name is an error.
inline void PlayNamedSound(const std::optional<std::string>& soundName) {
  if (!soundName) throw Error("the argument soundName is missing");
  AudioController::Required().PlaySound(*soundName, 0);
}

}  // namespace orbis
