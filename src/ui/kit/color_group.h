#pragma once

#include <vector>

#include "engine/canvas/graphic.h"

namespace orbis {

/// Tints its element and every element below it that has a group of its own, and can put their colours back.
class ColorGroup : public Component {
 public:
  static void Describe(TypeBuilder<ColorGroup>& type);

  /// Forward: keeps each group's colour and gives it its target colour. Back: gives each the kept colour again.
  /// Every group below this one takes part exactly once.
  void DoTransition(bool inverse);

  Color m_TargetColor = kWhite;
  Color m_PreColor = kWhite;

 private:
  void Awake() override;
  void Apply(bool inverse);

  Ref<Graphic> m_Renderer;
  /// The groups below, as they were when it woke.
  std::vector<Ref<ColorGroup>> m_ChildCached;
};

}  // namespace orbis
