#pragma once

#include "engine/canvas/events/handlers.h"
#include "engine/canvas/graphic.h"

namespace orbis {

/// What all controls share: they can be switched off, become the selected object when pressed, and show both by tinting
/// a graphic.
class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler, public ISelectHandler {
 public:
  static void Describe(TypeBuilder<Selectable>& type);

  bool interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);
  /// Also enabled, and in no canvas group that says otherwise.
  bool IsInteractable() const;
  void Select();

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  /// The object's own graphic unless another is given.
  Ref<Graphic> targetGraphic;
  Color normalColor = kWhite;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

 protected:
  void OnEnable() override;
  void OnDisable() override;

  bool RespondsTo(const PointerEventData& data) const { return data.isLeft() && IsInteractable(); }

 private:
  void ShowState();

  bool m_Interactable = true;
  bool m_Pressed = false;
};

}  // namespace orbis
