#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace orbis {

/// Fades all that is on its object and below it, and decides whether pointers reach it.
class CanvasGroup : public UIBehaviour {
 public:
  /// What all the groups on an object and above it come to.
  struct Combined {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  static void Describe(TypeBuilder<CanvasGroup>& type);
  static Combined At(Transform* place);

  float alpha() const { return m_Alpha; }
  void SetAlpha(float alpha);
  bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
  void SetIgnoreParentGroups(bool ignores);

  /// While off, controls are hit but do not respond.
  bool interactable = true;
  /// While off, pointers pass through.
  bool blocksRaycasts = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Redraw();

  float m_Alpha = 1;
  bool m_IgnoreParentGroups = false;
};

}  // namespace orbis
