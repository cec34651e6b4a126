#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/input/input.h"

namespace orbis {

/// A player's hands: each call feeds the running engine's input and steps the frames that it takes. Points are screen
/// pixels from the lower left.
class Player {
 public:
  /// `step` runs one frame: `Player player{[this] { Step(); }};`
  explicit Player(std::function<void()> step) : m_Step(std::move(step)) {}

  void Press(Vector2 point, int finger = 0);
  /// Evenly, from where the finger is.
  void Move(Vector2 point, int frames = 1, int finger = 0);
  void Release(int finger = 0);

  void Tap(Vector2 point);
  /// Lets go while still moving; for a drag that comes to rest, press, move, step and release.
  void Drag(Vector2 from, Vector2 to, int frames = 10);
  /// Two fingers side by side, from one distance between them to another.
  void Pinch(Vector2 centre, float fromSpan, float toSpan, int frames = 10);
  void Click(Vector2 point, PointerButton button = PointerButton::Left);
  void Wheel(Vector2 point, float notches);

  void Type(std::string text);
  /// With the modifier held, if one is given.
  void Strike(KeyCode key, KeyCode modifier = KeyCode::None);

 private:
  std::function<void()> m_Step;
  std::map<int, Vector2> m_Fingers;
};

}  // namespace orbis
