#pragma once

#include <memory>

#include "engine/render/gles/window.h"

namespace orbis {

/// The running engine's window: its frames appear there, the screen follows its size, minimising it pauses the game and
/// closing it asks to quit.
class Display {
 public:
  /// Opens it at the screen's size. An `offscreen` one needs no display, and draws only the frames that are read back.
  /// Throws if that cannot be done.
  Display(const std::string& title, bool offscreen);

  /// Hears the events that are not about the window: pointers, keys and text.
  std::function<void(const SDL_Event&)> onEvent;

  /// To be called before each frame, and also while paused.
  void PollEvents();

 private:
  std::shared_ptr<Window> m_Window;
};

}  // namespace orbis
