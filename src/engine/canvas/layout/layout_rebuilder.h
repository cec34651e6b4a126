#pragma once

#include "engine/canvas/ui_behaviour.h"

namespace orbis {

/// Runs the layouts that have been marked dirty. The functions that measure are always up to date, but a height holds
/// for the width that the rectangle has at that moment.
class LayoutRebuilder {
 public:
  static void Describe(TypeBuilder<LayoutRebuilder>& type);

  /// Has the outermost layout that the rectangle takes part in, if any, rebuilt at the end of the frame.
  static void MarkLayoutForRebuild(RectTransform& rect);
  /// Arranges the rectangle and what is below it now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);

  /// What the components of an object ask for together; no value is negative, and `preferred` is at least `min`.
  static LayoutSize Measure(const RectTransform& rect, Axis axis);
  static float GetPreferredWidth(const RectTransform& rect) { return Measure(rect, kHorizontal).preferred; }
  static float GetPreferredHeight(const RectTransform& rect) { return Measure(rect, kVertical).preferred; }

  void RebuildQueued();

 private:
  std::vector<Ref<RectTransform>> m_Queued;
  std::vector<Ref<RectTransform>> m_Running;
};

}  // namespace orbis
