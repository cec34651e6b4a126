/*
 * Moves a component through its life with a few flags. `Wake` calls `Awake` once, `Reconcile`
 * compares the state that is due with `m_Running` and raises the callback for a difference, and
 * `End` calls `OnDestroy` if it had woken. Callbacks may re-enter these methods, so each flag
 * changes before its callback runs.
 */
#include "engine/scene/component.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void Component::Describe(TypeBuilder<Component>& type) {
  type.Stored("enabled", &Component::m_Enabled)
      .Property("enabled", &Component::enabled, &Component::SetEnabled)
      .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
      .Property("object", &Component::object)
      .Property("transform", &Component::transform)
      .Method("GetComponent", [](Component& self, const TypeInfo& kind) { return self.object().GetComponent(kind); })
      .Method("StartCoroutine", &Component::StartCoroutine)
      .Method("StopCoroutine", &Component::StopCoroutine)
      .Method("StopAllCoroutines", &Component::StopAllCoroutines);
}

Transform& Component::transform() const { return m_Object->transform(); }
const std::string& Component::name() const { return m_Object->name(); }
void Component::SetName(std::string name) { m_Object->SetName(std::move(name)); }

std::vector<Object*> Component::Facets() {
  std::vector<Object*> facets = m_Object->Facets();
  // Moves this component to the front, so that a search from the start meets it before others of
  // its class.
  std::erase(facets, this);
  facets.insert(facets.begin(), this);
  return facets;
}

void Component::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  Reconcile();
}

RoutineHandle Component::StartCoroutine(const Routine& routine) {
  if (!m_Object->activeInHierarchy()) throw Error("a routine cannot start on the inactive object \"{}\"", name());
  return Engine::current().routines().Start(*this, routine);
}

void Component::StopCoroutine(const RoutineHandle& routine) {
  if (routine) routine->Stop();
}

void Component::FixedUpdate() { Decline(kFixedUpdate); }
void Component::Update() { Decline(kUpdate); }
void Component::LateUpdate() { Decline(kLateUpdate); }

void Component::Decline(Beat beat) {
  // One bit for each beat: declining `kLateUpdate`, which is 2, sets the value 4.
  m_DeclinedBeats |= 1 << beat;
  Engine::current().updates().Leave(*this, beat);
}

void Component::Dismantle() {
  // A callback below may destroy the component again; the flag makes that second call return at
  // once.
  if (std::exchange(m_Dying, true)) return;
  // With `m_Dying` set nothing is due any more, so a running component gets `OnDisable` here,
  // ahead of `OnDestroy`, while its object still lists it.
  Reconcile();
  End();
  std::erase(m_Object->m_Components, this);
  CurrentObjects().Bury(*this);
}

void Component::Wake() {
  if (m_Awake || m_Dying || !m_Object->activeInHierarchy()) return;
  m_Awake = true;
  Guarded([this] { Awake(); });
}

void Component::Reconcile() {
  const bool due = m_Awake && m_Enabled && !m_Dying && m_Object->activeInHierarchy();
  if (std::exchange(m_Running, due) == due) return;
  if (due) {
    // Joining comes before the callback: if `OnEnable` disables the component, the nested call's
    // `Leave` must come after this `Join`, or it would stay listed.
    Engine::current().updates().Join(*this);
    Guarded([this] { OnEnable(); });
  } else {
    Engine::current().updates().Leave(*this);
    Guarded([this] { OnDisable(); });
  }
}

void Component::End() {
  if (std::exchange(m_Awake, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace orbis
