#include "engine/render/gles/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <vector>

#include "engine/base/error.h"

namespace orbis {
namespace {

using Names = std::vector<std::string>;

Names LoadedLibraries() {
  const auto collect = [](dl_phdr_info* library, size_t, void* names) {
    static_cast<Names*>(names)->emplace_back(library->dlpi_name);
    return 0;
  };
  Names names;
  dl_iterate_phdr(collect, &names);
  std::sort(names.begin(), names.end());
  return names;
}

/// A driver's libraries are unloaded with its last context, after which leak checkers take their static data for leaks.
/// Those that were there before the window stay anyway.
void KeepLibrariesLoaded(const Names& before) {
  for (const std::string& name : LoadedLibraries()) {
    if (!std::binary_search(before.begin(), before.end(), name)) {
      dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
  }
}

/// Where there is no display, SDL settles by itself for a window that nobody can see.
bool FellBackToOffscreen() {
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

}  // namespace

Window::Window(const std::string& title, Vector2Int size, bool offscreen) : m_Offscreen(offscreen) {
  const Names before = LoadedLibraries();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A phone's Back key comes to the game as Escape, which closes its panels, rather than ending the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open a display: {}", SDL_GetError());
  if (FellBackToOffscreen()) {
    Close();
    throw Error("there is no display: run with --headless");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // A shown window is drawn into directly, with the depth and stencil of any other target. A hidden one never is.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, offscreen ? 0 : 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, offscreen ? 0 : 8);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE));
  if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
  if (!m_Context) {
    const std::string reason = SDL_GetError();
    Close();
    throw Error("cannot open an OpenGL ES 3.0 window: {}", reason);
  }
  SDL_GL_SetSwapInterval(1);
  KeepLibrariesLoaded(before);
}

Vector2Int Window::size() const {
  Vector2Int size;
  SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
  return size;
}

void Window::PollEvents(const Listener& listener) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    const int change = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
    const bool shownAgain = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
    if (event.type == SDL_QUIT) {
      listener.closed();
    } else if (m_Minimised ? shownAgain : change == SDL_WINDOWEVENT_MINIMIZED) {
      m_Minimised = !m_Minimised;
      listener.minimised(m_Minimised);
    } else if (change == SDL_WINDOWEVENT_SIZE_CHANGED) {
      listener.resized(size());
    } else {
      listener.other(event);
    }
  }
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(m_Window); }

void Window::Close() {
  if (m_Context) SDL_GL_DeleteContext(m_Context);
  if (m_Window) SDL_DestroyWindow(m_Window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace orbis
