#pragma once

#include <functional>
#include <string>

#include "engine/base/maths.h"

union SDL_Event;
struct SDL_Window;

namespace orbis {

/// A window with a current OpenGL ES 3.0 context. Only one may be open at a time.
class Window {
 public:
  /// What the user does to the window.
  struct Listener {
    std::function<void()> closed;
    std::function<void(bool)> minimised;
    std::function<void(Vector2Int)> resized;
    /// Every event that is none of the above: pointers, keys and text.
    std::function<void(const SDL_Event&)> other;
  };

  /// An `offscreen` window needs no display. Throws if there is no such context to be had.
  Window(const std::string& title, Vector2Int size, bool offscreen);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() { Close(); }

  bool offscreen() const { return m_Offscreen; }
  Vector2Int size() const;
  void PollEvents(const Listener& listener);
  void SwapBuffers();

 private:
  void Close();

  SDL_Window* m_Window = nullptr;
  void* m_Context = nullptr;
  bool m_Offscreen;
  bool m_Minimised = false;
};

}  // namespace orbis
