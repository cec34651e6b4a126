/*
 * Turns gestures into calls on `Input::current()` and runs frames between their stages, so that
 * the game sees a press, a move and a release in frames of their own. `m_Fingers` carries state
 * from call to call: a press writes a finger's position, a move replaces it and a release reads
 * it, so a finger must be pressed before it is moved or released.
 */
#include "support/player.h"

namespace orbis {

void Player::Press(Vector2 point, int finger) {
  Input::current().PressPointer(finger, m_Fingers[finger] = point);
  m_Step();
}

void Player::Move(Vector2 point, int frames, int finger) {
  // The exchange keeps the start and stores the end at once. From x 0 to 100 in 4 frames, the
  // pointer is fed 25, 50, 75 and 100.
  const Vector2 from = std::exchange(m_Fingers.at(finger), point);
  for (int frame = 1; frame <= frames; ++frame) {
    Input::current().MovePointer(finger, Lerp(from, point, static_cast<float>(frame) / frames));
    m_Step();
  }
}

void Player::Release(int finger) {
  Input::current().ReleasePointer(finger, m_Fingers.at(finger));
  m_Step();
}

void Player::Tap(Vector2 point) {
  Press(point);
  Release();
}

void Player::Drag(Vector2 from, Vector2 to, int frames) {
  Press(from);
  Move(to, frames);
  Release();
}

void Player::Pinch(Vector2 centre, float fromSpan, float toSpan, int frames) {
  // Feeds both fingers before the one step, so no frame sees the span half changed.
  const auto place = [&](void (Input::*feed)(int, Vector2), float span) {
    (Input::current().*feed)(0, centre - Vector2(span / 2, 0));
    (Input::current().*feed)(1, centre + Vector2(span / 2, 0));
    m_Step();
  };
  place(&Input::PressPointer, fromSpan);
  for (int frame = 1; frame <= frames; ++frame) {
    place(&Input::MovePointer, Lerp(fromSpan, toSpan, static_cast<float>(frame) / frames));
  }
  place(&Input::ReleasePointer, toSpan);
}

void Player::Click(Vector2 point, PointerButton button) {
  Press(point, MousePointerId(button));
  Release(MousePointerId(button));
}

void Player::Wheel(Vector2 point, float notches) {
  Input::current().MovePointer(MousePointerId(PointerButton::Left), point);
  Input::current().Scroll({0, notches});
  m_Step();
}

void Player::Type(std::string text) {
  Input::current().EnterText(std::move(text));
  m_Step();
}

void Player::Strike(KeyCode key, KeyCode modifier) {
  Input& input = Input::current();
  if (modifier != KeyCode::None) input.PressKey(modifier);
  input.PressKey(key);
  m_Step();
  input.ReleaseKey(key);
  input.ReleaseKey(modifier);
  m_Step();
}

}  // namespace orbis
