#pragma once

#include <vector>

#include "engine/canvas/events/handlers.h"
#include "engine/scene/services.h"

namespace orbis {

/// Turns each frame's input into the events of "handlers.h". Every engine has one; no scene needs to hold it.
class EventSystem {
 public:
  static void Describe(TypeBuilder<EventSystem>& type);
  static EventSystem& current() { return Service<EventSystem>(); }

  EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  /// How far a pointer must move before it drags.
  float pixelDragThreshold = 10;

  /// Every element under a screen point, front to back.
  std::vector<RaycastResult> RaycastAll(Vector2 point) const;
  /// The frontmost one; its object is null when there is none.
  RaycastResult Raycast(Vector2 point) const;

  const Ref<SceneObject>& currentSelectedObject() const { return m_Selected; }
  /// Null clears the selection.
  void SetSelectedObject(Ref<SceneObject> object);

 private:
  void Update();
  void Follow(const Pointer& pointer);
  PointerEventData Press(const Pointer& pointer);
  void Drag(PointerEventData& data) const;
  void Release(PointerEventData& data, bool mayClick) const;
  void Scroll(Vector2 point, Vector2 notches) const;

  /// The pointers that went down on the interface and are still down.
  std::vector<PointerEventData> m_Captured;
  Ref<SceneObject> m_Selected;
};

}  // namespace orbis
