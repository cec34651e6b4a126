#pragma once

#include <string>

namespace orbis {

// clang-format off
enum class KeyCode {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Tab, Return, Backspace, Delete,
  /// Also a phone's back button.
  Escape,
  LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
};
// clang-format on

inline constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::RightAlt) + 1;

/// One step of typing: either entered text, or a key that went down or repeats.
struct Keystroke {
  std::string text;
  KeyCode key = KeyCode::None;
  bool shift = false;
  bool control = false;
};

}  // namespace orbis
