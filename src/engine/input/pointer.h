#pragma once

#include "engine/base/maths.h"

namespace orbis {

enum class PointerButton { Left, Right, Middle };

/// Fingers have ids from 0 up; the mouse's buttons have the ones below.
constexpr int MousePointerId(PointerButton button) { return -1 - static_cast<int>(button); }

/// A finger or a mouse button, from the frame it goes down to the frame it comes up, which may be the same one.
/// Positions are in pixels from the screen's lower left corner.
struct Pointer {
  int id = 0;
  Vector2 position;
  Vector2 pressPosition;
  /// How far it moved in this frame.
  Vector2 delta;
  bool pressed = false;
  bool released = false;
  /// Released by the system, not by the player: no click or tap follows.
  bool cancelled = false;

  bool isMouse() const { return id < 0; }
  /// A finger counts as the left button.
  PointerButton button() const { return isMouse() ? static_cast<PointerButton>(-1 - id) : PointerButton::Left; }
};

}  // namespace orbis
