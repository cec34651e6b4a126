#pragma once

#include "engine/canvas/controls/selectable.h"

namespace orbis {

class ToggleGroup;

/// A control that a click turns on and off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool isOn() const { return m_IsOn; }
  /// Turning it on turns the rest of its group off, and they report first.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  const Ref<ToggleGroup>& group() const { return m_Group; }
  void SetGroup(Ref<ToggleGroup> group);

  void OnPointerClick(const PointerEventData& data) override;

  /// The mark, which shows only while it is on.
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

 private:
  friend class ToggleGroup;

  void OnEnable() override;
  void OnDisable() override;
  void Set(bool on, bool notify);
  void Turn(bool on, bool notify);
  void ShowMark();
  void Join();
  void Leave();

  bool m_IsOn = false;
  Ref<ToggleGroup> m_Group;
};

/// Lets at most one of the enabled toggles that name it be on.
class ToggleGroup : public UIBehaviour {
 public:
  static void Describe(TypeBuilder<ToggleGroup>& type);

  /// The one that is on, or null.
  Ref<Toggle> activeToggle() const;
  bool AnyTogglesOn() const { return static_cast<bool>(activeToggle()); }
  /// Whatever `allowSwitchOff` says.
  void SetAllTogglesOff(bool notify = true) { TurnOffAllBut(nullptr, notify); }

  /// Whether the toggle that is on can be turned off without another taking its place.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  void TurnOffAllBut(const Toggle* kept, bool notify);

  std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace orbis
