#pragma once

#include <functional>
#include <span>

#include "engine/audio/sound_device.h"

namespace orbis {

/// The machine's loudspeakers; where there are none, a warning and a silent device.
std::unique_ptr<SoundDevice> OpenSpeakers();

/// Mixes as the loudspeakers would, but in step with the frames, and hands each frame's samples (one channel) to
/// `sink`.
std::unique_ptr<SoundDevice> OpenLoopback(int frequency, std::function<void(std::span<const float>)> sink);

}  // namespace orbis
