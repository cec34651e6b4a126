/*
 * Calls the running components beat by beat, in the order they joined. Each component stores its
 * index in every list, so leaving needs no search. One that has not started waits in `m_Waiting`
 * until the next walk, which calls `Start` and then joins it.
 */
#include "engine/scene/update_lists.h"

#include "engine/base/error.h"

namespace orbis {

void UpdateLists::Join(Component& component) {
  if (!component.m_Started) {
    m_Waiting.emplace_back(component);
    return;
  }
  for (int beat = 0; beat < Component::kBeats; ++beat) {
    // Skips a beat it is already listed for, or has declined: beat 2 is the bit 1 << 2 = 4.
    if (component.m_ListIndex[beat] >= 0 || (component.m_DeclinedBeats & 1 << beat)) continue;
    component.m_ListIndex[beat] = static_cast<int>(m_Lists[beat].components.size());
    m_Lists[beat].components.push_back(&component);
  }
}

void UpdateLists::Leave(Component& component) {
  for (int beat = 0; beat < Component::kBeats; ++beat) Leave(component, static_cast<Component::Beat>(beat));
}

void UpdateLists::Leave(Component& component, Component::Beat beat) {
  const int index = std::exchange(component.m_ListIndex[beat], -1);
  if (index < 0) return;
  // Erasing here would shift the indices of the others and upset a walk in progress.
  m_Lists[beat].components[index] = nullptr;
  m_Lists[beat].hasGaps = true;
}

void UpdateLists::StartWaiting() {
  for (size_t index = 0; index < m_Waiting.size(); ++index) {
    Component* component = m_Waiting[index].get();
    // One that is no longer running is dropped unstarted, and waits again when it next joins.
    if (!component || !component->m_Running || std::exchange(component->m_Started, true)) continue;
    Guarded([&] { component->Start(); });
    if (component->m_Running) Join(*component);
  }
  m_Waiting.clear();
}

template <class Call>
void UpdateLists::Walk(Component::Beat beat, const Call& call) {
  StartWaiting();
  std::vector<Component*>& components = m_Lists[beat].components;
  if (std::exchange(m_Lists[beat].hasGaps, false)) {
    std::erase(components, nullptr);
    // Closing [A, null, C] moves C from 2 to 1, so the stored indices are renewed.
    for (int index = 0; Component * component : components) component->m_ListIndex[beat] = index++;
  }
  // The count is fixed beforehand: components that join during the walk are first called in the
  // next one.
  for (size_t index = 0, count = components.size(); index < count; ++index) {
    if (Component* component = components[index]) Guarded([&] { call(*component); });
  }
}

void UpdateLists::FixedUpdate() {
  Walk(Component::kFixedUpdate, [](Component& component) { component.FixedUpdate(); });
}

void UpdateLists::Update() {
  Walk(Component::kUpdate, [](Component& component) { component.Update(); });
}

void UpdateLists::LateUpdate() {
  Walk(Component::kLateUpdate, [](Component& component) { component.LateUpdate(); });
}

}  // namespace orbis
