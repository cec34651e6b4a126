/*
 * Switches a mark on and off and lets a group keep at most one of its toggles on. Toggles enter
 * the group's list when enabled and leave it when disabled. `Set` obeys the group's rules, while
 * `Turn` changes a single toggle without asking. Since listeners run in the middle of a change and
 * may make changes of their own, the code checks its state again after they have run.
 */
#include "engine/canvas/controls/toggle.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Stored("isOn", &Toggle::m_IsOn)
      .Property("isOn", &Toggle::isOn, &Toggle::SetIsOn)
      .Stored("group", &Toggle::m_Group)
      .Property("group", &Toggle::group, &Toggle::SetGroup)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify)
      .Method("OnPointerClick", &Toggle::OnPointerClick);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
  // Must come before the assignment, as `Leave` finds the list to leave through `m_Group`.
  Leave();
  m_Group = std::move(group);
  if (isActiveAndEnabled()) Join();
}

void Toggle::OnPointerClick(const PointerEventData& data) {
  if (RespondsTo(data)) SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowMark();
  Join();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  Leave();
}

void Toggle::Set(bool on, bool notify) {
  const bool grouped = isActiveAndEnabled() && m_Group && m_Group->enabled();
  // In an enabled group, the toggle that is on cannot simply be turned off unless `allowSwitchOff`
  // is set.
  if (on == m_IsOn || (!on && grouped && !m_Group->allowSwitchOff)) return;
  // Silent for now, but it must come first: `TurnOffAllBut` stops as soon as it finds the kept
  // toggle off.
  Turn(on, false);
  if (on && grouped) m_Group->TurnOffAllBut(this, notify);
  // A listener of one of the others may have overruled this change, and has then reported that.
  if (notify && m_IsOn == on) onValueChanged.Invoke(on);
}

void Toggle::Turn(bool on, bool notify) {
  if (!Change(m_IsOn, on)) return;
  ShowMark();
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowMark() {
  if (graphic) graphic->SetTint(kWhite.WithAlpha(m_IsOn ? 1 : 0));
}

void Toggle::Join() {
  if (!m_Group) return;
  m_Group->m_Toggles.emplace_back(this);
  // A toggle that joins while on wins over the one that was on before.
  if (m_IsOn && m_Group->enabled()) m_Group->TurnOffAllBut(this, true);
}

void Toggle::Leave() {
  if (m_Group) std::erase(m_Group->m_Toggles, Ref<Toggle>(this));
}

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Property("activeToggle", &ToggleGroup::activeToggle)
      .Method("AnyTogglesOn", &ToggleGroup::AnyTogglesOn)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff)
      .Defaults(true);
}

Ref<Toggle> ToggleGroup::activeToggle() const {
  for (const Ref<Toggle>& toggle : m_Toggles) {
    if (toggle && toggle->isOn()) return toggle;
  }
  return nullptr;
}

void ToggleGroup::TurnOffAllBut(const Toggle* kept, bool notify) {
  // Goes over a copy, since a listener that enables or disables a toggle changes the list.
  for (const Ref<Toggle>& toggle : std::vector(m_Toggles)) {
    // Say A is being turned on and a listener of B turns on C, which turns A off. Going on would
    // turn C off too and leave none on. Without a toggle to keep, the loop runs to its end.
    if (kept && !kept->isOn()) return;
    if (toggle && toggle != kept) toggle->Turn(false, notify);
  }
}

}  // namespace orbis
