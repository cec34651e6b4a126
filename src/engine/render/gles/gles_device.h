#pragma once

#include <memory>

#include "engine/render/device/graphics_device.h"

namespace orbis {

class Window;

/// A device that draws with OpenGL ES 3.0 in the window's context, and keeps the window open for as long as it lives.
std::unique_ptr<GraphicsDevice> CreateGlesDevice(std::shared_ptr<Window> window);

}  // namespace orbis
