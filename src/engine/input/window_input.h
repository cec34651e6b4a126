#pragma once

#include <memory>

#include "engine/input/input.h"

union SDL_Event;

namespace orbis {

/// Passes on what a window's event says of pointers, keys, text or lost focus. `screenSize` is in pixels.
void FeedInput(Input& input, const SDL_Event& event, Vector2 screenSize);

/// The window system's clipboard and input method.
std::shared_ptr<TextEntry> MakeWindowTextEntry();

}  // namespace orbis
