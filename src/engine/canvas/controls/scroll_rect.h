#pragma once

#include "engine/canvas/controls/scroller.h"
#include "engine/canvas/controls/slider.h"
#include "engine/tween/tween.h"

namespace orbis {

/// The scroll view. It moves its content; a mask on the viewport hides what sticks out.
class ScrollRect : public Scroller {
 public:
  static void Describe(TypeBuilder<ScrollRect>& type);

  /// (0, 0) with the content's lower left corner in view, (1, 1) with its upper right.
  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position) { ScrollTo(kHorizontal, position); }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { ScrollTo(kVertical, position); }
  TweenHandle DONormalizedPos(Vector2 end, float duration);

  /// A vertical one runs from the bottom to the top.
  Ref<Scrollbar> horizontalScrollbar;
  Ref<Scrollbar> verticalScrollbar;
  /// With the normalized position, late in each frame in which the content has moved or a size has changed.
  Event<Vector2> onValueChanged;
  Event<> onEndDrag;

 protected:
  void AfterMotion(Vector2 offset, bool changed) override;
  void AfterDrag() override { onEndDrag.Invoke(); }

 private:
  struct BarLink {
    Ref<Scrollbar> bar;
    ListenerId listener = 0;
  };

  void ScrollTo(Axis axis, float position);
  void UpdateScrollbar(Axis axis, const Ref<Scrollbar>& bar, float offset);

  std::array<BarLink, 2> m_Links;
};

}  // namespace orbis
