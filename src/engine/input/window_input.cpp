/*
 * Translates SDL events into calls on Input, and implements typing and the clipboard with SDL.
 * FeedInput chooses by the event's type and leaves buttons, fingers and keys to helpers, which
 * convert SDL's numbering and its downward y axis to the engine's ids and upward pixels. The calls
 * queue up in Input, so events must be fed in the order in which they came. Events of other types
 * have no effect.
 */
#include "engine/input/window_input.h"

#include <SDL_clipboard.h>
#include <SDL_events.h>

namespace orbis {
namespace {

/// `count` keys that both sides number in a row.
struct KeyRun {
  SDL_Keycode first;
  KeyCode key;
  int count = 1;
};

// A run works only where both enumerations count in step, as for letters, digits and F1 to F12.
// Both enter keys feed Return, so they share one held state.
constexpr KeyRun kKeyRuns[] = {
    {SDLK_a, KeyCode::A, 26},
    {SDLK_0, KeyCode::Alpha0, 10},
    {SDLK_F1, KeyCode::F1, 12},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},
    {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_AC_BACK, KeyCode::Escape},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_RALT, KeyCode::RightAlt},
};

void FeedKey(Input& input, const SDL_KeyboardEvent& event) {
  for (const KeyRun& run : kKeyRuns) {
    // SDLK_c lies 2 after SDLK_a, which gives KeyCode::A + 2, that is C. A key that no run covers
    // is not fed at all.
    const int offset = event.keysym.sym - run.first;
    if (offset < 0 || offset >= run.count) continue;
    const auto key = static_cast<KeyCode>(static_cast<int>(run.key) + offset);
    event.type == SDL_KEYDOWN ? input.PressKey(key) : input.ReleaseKey(key);
  }
}

/// The middle of the pixel, counted from the bottom.
Vector2 MousePosition(int x, int y, Vector2 screenSize) { return {x + 0.5f, screenSize.y - y - 0.5f}; }

void FeedButton(Input& input, const SDL_MouseButtonEvent& event, Vector2 screenSize) {
  // In SDL's order, where the middle button comes second; PointerButton has it last.
  constexpr PointerButton kButtons[] = {PointerButton::Left, PointerButton::Middle, PointerButton::Right};
  // Further buttons, such as those on a mouse's side, have no PointerButton and would index past
  // the array.
  if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
  const int id = MousePointerId(kButtons[event.button - SDL_BUTTON_LEFT]);
  // In a window 600 pixels high, SDL's top row 0 becomes y 599.5.
  const Vector2 position = MousePosition(event.x, event.y, screenSize);
  event.type == SDL_MOUSEBUTTONDOWN ? input.PressPointer(id, position) : input.ReleasePointer(id, position);
}

void FeedFinger(Input& input, const SDL_TouchFingerEvent& event, Vector2 screenSize) {
  // SDL's finger ids have 64 bits. The mask keeps the low 31, so the id is never negative and
  // cannot pass for a mouse button.
  const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
  // SDL gives fractions of the window from its top: (0.25, 0.25) on 800 by 600 becomes (200, 450).
  const Vector2 position = Vector2(event.x, 1 - event.y) * screenSize;
  if (event.type == SDL_FINGERDOWN) input.PressPointer(id, position);
  if (event.type == SDL_FINGERMOTION) input.MovePointer(id, position);
  if (event.type == SDL_FINGERUP) input.ReleasePointer(id, position);
}

class WindowTextEntry : public TextEntry {
 public:
  // The library starts with it on, which would let an input method swallow the game's keys.
  WindowTextEntry() { SDL_StopTextInput(); }

  void SetActive(bool active) override { active ? SDL_StartTextInput() : SDL_StopTextInput(); }

  std::string clipboard() const override {
    // SDL allocates the text and the caller must give it back with SDL_free, here once the string
    // has been copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }

  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

}  // namespace

void FeedInput(Input& input, const SDL_Event& event, Vector2 screenSize) {
  // A finger is reported a second time, as a mouse of its own.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // Left stands for the mouse as a whole: Input moves every mouse button that is down, and
      // presses none.
      return input.MovePointer(MousePointerId(PointerButton::Left),
                               MousePosition(event.motion.x, event.motion.y, screenSize));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      return FeedButton(input, event.button, screenSize);
    case SDL_MOUSEWHEEL:
      // SDL counts x as positive to the right, so its sign is turned; y already is positive away
      // from the player.
      return input.Scroll({-event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(input, event.tfinger, screenSize);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(input, event.key);
    case SDL_TEXTINPUT:
      return input.EnterText(event.text.text);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.CancelAll();
  }
}

std::shared_ptr<TextEntry> MakeWindowTextEntry() { return std::make_shared<WindowTextEntry>(); }

}  // namespace orbis
