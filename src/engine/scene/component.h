#pragma once

#include <array>

#include "engine/reflect/type_info.h"
#include "engine/scene/object_store.h"
#include "engine/scene/running_routine.h"

namespace orbis {

class SceneObject;
class Transform;

/// One behaviour or property of a scene object. docs/engine.md gives the order of the callbacks. Each is called inside
/// a guard: an exception is reported and the frame goes on. A constructor only sets fields; it has no object yet.
class Component : public Object {
 public:
  static void Describe(TypeBuilder<Component>& type);

  SceneObject& object() const { return *m_Object; }
  Transform& transform() const;
  /// That of the object.
  const std::string& name() const final;
  void SetName(std::string name) final;
  std::vector<Object*> Facets() final;

  bool enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  /// True from `OnEnable` to `OnDisable`.
  bool isActiveAndEnabled() const { return m_Running; }

  /// Runs the routine up to its first wait. It stops when the object is deactivated or this component is destroyed, but
  /// not when it is merely disabled. Throws on an inactive object.
  RoutineHandle StartCoroutine(const Routine& routine);
  /// Null is passed over.
  void StopCoroutine(const RoutineHandle& routine);
  void StopAllCoroutines() { ++m_RoutineEpoch; }

 protected:
  /// Once, when the object is first active, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only if the component has woken.
  virtual void OnDestroy() {}

  // These reach every woken component, disabled ones too.
  /// The object or one of its ancestors has a new parent.
  virtual void OnTransformParentChanged() {}
  /// A child came, went or changed its place among the others.
  virtual void OnTransformChildrenChanged() {}
  virtual void OnApplicationPause([[maybe_unused]] bool paused) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Engine;
  friend class RunningRoutine;
  friend class SceneObject;
  friend class Transform;
  friend class UpdateLists;

  enum Beat { kFixedUpdate, kUpdate, kLateUpdate, kBeats };

  // Reaching one of these shows that the class does not override it, so the component leaves that list for good.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  void Decline(Beat beat);

  void Dismantle() override;
  void Wake();
  /// Raises whichever of `OnEnable` and `OnDisable` is owed. Callbacks may change any state, so it looks afresh.
  void Reconcile();
  void End();

  SceneObject* m_Object = nullptr;
  std::array<int, kBeats> m_ListIndex{-1, -1, -1};
  int m_RoutineEpoch = 0;
  uint8_t m_DeclinedBeats = 0;
  bool m_Enabled = true;
  bool m_Awake = false;
  bool m_Started = false;
  bool m_Running = false;
  bool m_Dying = false;
};

}  // namespace orbis
