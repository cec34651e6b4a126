/*
 * Ties a window to the running engine: the constructor opens it and gives the graphics a device
 * that draws into it, and polling passes its events on as changes to the engine.
 */
#include "engine/render/display.h"

#include "engine/render/gles/gles_device.h"
#include "engine/render/graphics.h"
#include "engine/scene/engine.h"

namespace orbis {

Display::Display(const std::string& title, bool offscreen)
    : m_Window(std::make_shared<Window>(title, Engine::current().screen().size, offscreen)) {
  // The window may not have got the size it asked for, so the screen takes the real one.
  if (!offscreen) Engine::current().screen().size = m_Window->size();
  Graphics::Get().SetDevice(CreateGlesDevice(m_Window));
  Graphics::Get().SetDrawOnDemand(offscreen);
}

void Display::PollEvents() {
  Engine& engine = Engine::current();
  m_Window->PollEvents({.closed = [&engine] { engine.RequestQuit(); },
                        .minimised = [&engine](bool minimised) { engine.SetPaused(minimised); },
                        .resized = [&engine](Vector2Int size) { engine.screen().size = size; },
                        .other =
                            [this](const SDL_Event& event) {
                              if (onEvent) onEvent(event);
                            }});
}

}  // namespace orbis
