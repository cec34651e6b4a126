/*
 * Turns input that arrives at any moment into a state that stands still for a frame. The feeding
 * methods check ids, positions and keys at once, but only queue a closure in m_Pending.
 * BeginFrame, run in the engine's input phase, clears what lasted one frame, runs the queue in
 * order of arrival and then raises `updated`. Until then the queries answer from the state before.
 * Scripts reach the same methods through the current service.
 */
#include "engine/input/input.h"

#include "engine/input/player_presence.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

// The buttons' ids run from -1 for Left down to -3 for Middle, so -4 is refused. Throwing here
// reaches the caller, before anything is queued.
void CheckPointer(int id, Vector2 position) {
  if (id < MousePointerId(PointerButton::Middle)) throw Error("{} is neither a finger nor a mouse button", id);
  if (!std::isfinite(position.x) || !std::isfinite(position.y)) throw Error("a pointer needs a finite position");
}

}  // namespace

void Input::Describe(TypeBuilder<Input>& type) {
  type.StaticProperty("pointers", [] { return current().pointers(); })
      .StaticProperty("hasPlayer", [] { return Service<PlayerPresence>().connected; })
      .StaticProperty("mousePosition", [] { return current().mousePosition(); })
      .StaticProperty("scrollDelta", [] { return current().scrollDelta(); })
      .StaticProperty(
          "clipboard", [] { return Service<TextEntry>().clipboard(); },
          [](const std::string& text) { Service<TextEntry>().SetClipboard(text); })
      .Static("GetMouseButton", [](PointerButton button) { return current().GetMouseButton(button); })
      .Static("GetMouseButtonDown", [](PointerButton button) { return current().GetMouseButtonDown(button); })
      .Static("GetMouseButtonUp", [](PointerButton button) { return current().GetMouseButtonUp(button); })
      .Static("GetKey", [](KeyCode key) { return current().GetKey(key); })
      .Static("GetKeyDown", [](KeyCode key) { return current().GetKeyDown(key); })
      .Static("GetKeyUp", [](KeyCode key) { return current().GetKeyUp(key); })
      .Static("PressPointer", [](int id, Vector2 position) { current().PressPointer(id, position); })
      .Static("MovePointer", [](int id, Vector2 position) { current().MovePointer(id, position); })
      .Static("ReleasePointer", [](int id, Vector2 position) { current().ReleasePointer(id, position); })
      .Static("Scroll", [](Vector2 notches) { current().Scroll(notches); })
      .Static("PressKey", [](KeyCode key) { current().PressKey(key); })
      .Static("ReleaseKey", [](KeyCode key) { current().ReleaseKey(key); })
      .Static("EnterText", [](std::string text) { current().EnterText(std::move(text)); });
}

Input::Input() {
  Engine::current().On(FramePhase::Input).Subscribe([this] { BeginFrame(); });
}

// A released pointer stays listed for its last frame, where this is already false and
// GetMouseButtonUp true. A click that begins and ends within one frame shows as down and up, but
// not as held.
bool Input::GetMouseButton(PointerButton button) const { return AnyPointer(button, &Pointer::released, false); }
bool Input::GetMouseButtonDown(PointerButton button) const { return AnyPointer(button, &Pointer::pressed, true); }
bool Input::GetMouseButtonUp(PointerButton button) const { return AnyPointer(button, &Pointer::released, true); }

void Input::PressPointer(int id, Vector2 position) {
  CheckPointer(id, position);
  m_Pending.push_back([this, id, position] {
    // A second press of a held id adds no pointer and only moves the first.
    if (!FindHeld(id))
      m_Pointers.push_back({.id = id, .position = position, .pressPosition = position, .pressed = true});
    Move(id, position);
  });
}

void Input::MovePointer(int id, Vector2 position) {
  CheckPointer(id, position);
  m_Pending.push_back([this, id, position] { Move(id, position); });
}

void Input::ReleasePointer(int id, Vector2 position) {
  // The move has to be queued first: Move passes over released pointers, so the last stretch would
  // be lost.
  MovePointer(id, position);
  m_Pending.push_back([this, id] {
    if (Pointer* pointer = FindHeld(id)) pointer->released = true;
  });
}

void Input::Scroll(Vector2 notches) {
  m_Pending.push_back([this, notches] { m_ScrollDelta += notches; });
}

void Input::PressKey(KeyCode key) {
  // IndexOf runs while the closure is made, so a bad key throws in the caller's hands and not in
  // BeginFrame.
  m_Pending.push_back([this, key, index = IndexOf(key)] {
    // A repeat finds the key held: it adds a keystroke but no second "down".
    if (!m_Held[index]) m_WentDown[index] = true;
    m_Held[index] = true;
    m_Keystrokes.push_back({.key = key, .shift = shiftHeld(), .control = controlHeld()});
  });
}

void Input::ReleaseKey(KeyCode key) {
  m_Pending.push_back([this, index = IndexOf(key)] {
    if (m_Held[index]) m_CameUp[index] = true;
    m_Held[index] = false;
  });
}

void Input::EnterText(std::string text) {
  m_Pending.push_back([this, text = std::move(text)] { m_Keystrokes.push_back({.text = text}); });
}

void Input::CancelAll() {
  m_Pending.push_back([this] {
    for (Pointer& pointer : m_Pointers) {
      // Pointers that the player had already released in this frame keep their ordinary release.
      if (!pointer.released) pointer.released = pointer.cancelled = true;
    }
    // Empties m_Held and reports each key that was in it as come up.
    m_CameUp |= std::exchange(m_Held, {});
  });
}

size_t Input::IndexOf(KeyCode key) {
  const auto index = static_cast<size_t>(key);
  // A negative value turns into a huge size_t, so this one comparison catches both ends.
  if (index >= kKeyCount) throw Error("{} is not a key", static_cast<int>(key));
  return index;
}

void Input::BeginFrame() {
  // Releases have now been visible for a whole frame. They go before the queue runs, or new ones
  // would vanish unseen.
  std::erase_if(m_Pointers, std::mem_fn(&Pointer::released));
  for (Pointer& pointer : m_Pointers) {
    pointer.pressed = false;
    pointer.delta = {};
  }
  m_ScrollDelta = {};
  m_WentDown.reset();
  m_CameUp.reset();
  m_Keystrokes.clear();

  for (const auto& happening : m_Pending) happening();
  m_Pending.clear();
  // The queue is already empty, so input fed by a listener waits for the next frame.
  updated.Invoke();
}

// The result points into m_Pointers and holds only until that vector changes.
Pointer* Input::FindHeld(int id) {
  for (Pointer& pointer : m_Pointers) {
    if (pointer.id == id && !pointer.released) return &pointer;
  }
  return nullptr;
}

void Input::Move(int id, Vector2 position) {
  const bool isMouse = id < 0;
  for (Pointer& pointer : m_Pointers) {
    if (pointer.released || !(isMouse ? pointer.isMouse() : pointer.id == id)) continue;
    // Adds up over the frame: moves from x 10 to 14 and then to 13 leave a delta of 3.
    pointer.delta += position - pointer.position;
    pointer.position = position;
  }
  // A finger steers the mouse position only while it is the earliest pointer still down.
  const auto first = std::find_if_not(m_Pointers.begin(), m_Pointers.end(), std::mem_fn(&Pointer::released));
  if (isMouse || (first != m_Pointers.end() && first->id == id)) m_MousePosition = position;
}

bool Input::AnyPointer(PointerButton button, bool Pointer::*flag, bool value) const {
  return std::any_of(m_Pointers.begin(), m_Pointers.end(),
                     [&](const Pointer& pointer) { return pointer.button() == button && pointer.*flag == value; });
}

}  // namespace orbis
