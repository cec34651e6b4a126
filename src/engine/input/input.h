#pragma once

#include <bitset>
#include <functional>
#include <span>
#include <vector>

#include "engine/input/keys.h"
#include "engine/input/pointer.h"
#include "engine/reflect/event.h"
#include "engine/scene/services.h"

namespace orbis {

/// The player's fingers, mouse and keyboard, as they stand for the whole of this frame. The window, a test or a script
/// feeds in what happens, and it shows from the next frame's input phase.
class Input {
 public:
  static void Describe(TypeBuilder<Input>& type);
  static Input& current() { return Service<Input>(); }

  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// In the order in which they went down.
  std::span<const Pointer> pointers() const { return m_Pointers; }
  /// Of the mouse or the first finger, whichever moved last.
  Vector2 mousePosition() const { return m_MousePosition; }
  /// Notches of the wheel in this frame; y is positive away from the player.
  Vector2 scrollDelta() const { return m_ScrollDelta; }
  /// A finger counts as the left button. "Down" and "Up" hold for the one frame of the change.
  bool GetMouseButton(PointerButton button) const;
  bool GetMouseButtonDown(PointerButton button) const;
  bool GetMouseButtonUp(PointerButton button) const;

  bool GetKey(KeyCode key) const { return m_Held[IndexOf(key)]; }
  bool GetKeyDown(KeyCode key) const { return m_WentDown[IndexOf(key)]; }
  bool GetKeyUp(KeyCode key) const { return m_CameUp[IndexOf(key)]; }
  bool shiftHeld() const { return GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift); }
  bool controlHeld() const { return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl); }
  std::span<const Keystroke> keystrokes() const { return m_Keystrokes; }

  void PressPointer(int id, Vector2 position);
  /// Any of the mouse's ids moves the mouse, with whichever buttons are down.
  void MovePointer(int id, Vector2 position);
  void ReleasePointer(int id, Vector2 position);
  void Scroll(Vector2 notches);
  /// For a key that is down already, a repeat.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);
  void EnterText(std::string text);
  /// Lets go of every pointer and key without a click, as when the window loses the focus.
  void CancelAll();

  /// The state of a new frame stands.
  Event<> updated;

 private:
  static size_t IndexOf(KeyCode key);
  void BeginFrame();
  Pointer* FindHeld(int id);
  void Move(int id, Vector2 position);
  bool AnyPointer(PointerButton button, bool Pointer::*flag, bool value) const;

  std::vector<std::function<void()>> m_Pending;
  std::vector<Pointer> m_Pointers;
  Vector2 m_MousePosition;
  Vector2 m_ScrollDelta;
  std::bitset<kKeyCount> m_Held;
  std::bitset<kKeyCount> m_WentDown;
  std::bitset<kKeyCount> m_CameUp;
  std::vector<Keystroke> m_Keystrokes;
};

/// What the device does for typing. This one, the service where there is no window, only remembers a clipboard.
class TextEntry {
 public:
  virtual ~TextEntry() = default;

  /// Shows or hides the on-screen keyboard or the input method.
  virtual void SetActive([[maybe_unused]] bool active) {}
  virtual std::string clipboard() const { return m_Clipboard; }
  virtual void SetClipboard(const std::string& text) { m_Clipboard = text; }

 private:
  std::string m_Clipboard;
};

}  // namespace orbis
