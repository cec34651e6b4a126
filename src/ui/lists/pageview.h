#pragma once

#include "engine/canvas/controls/scroller.h"

namespace orbis {

class PageviewController;

/// A scroll view that settles on whole pages: after a drag it springs the current page into the viewport, and it
/// reports the page in `OnValueChanged` each time the settled page changes. A drag that carries the page more than half
/// a view across, or a release faster than a view a second, moves one page on.
class Pageview : public Scroller {
 public:
  static void Describe(TypeBuilder<Pageview>& type);

  Pageview() { scrollSensitivity = 1; }

  /// The one on the same object, found on first use.
  PageviewController* PageViewController();
  const std::vector<Ref<RectTransform>>& Contents() const { return m_Contents; }
  int contentIndex() const { return m_ContentIndex; }

  void AddPage(RectTransform& pageItem) { m_Contents.emplace_back(pageItem); }
  /// The page leaves at once, and the current and the reported page stay among those that are left. When the page
  /// that shows goes, or gets a new index, the page then shown is reported once the view is idle.
  void RemovePage(const RectTransform& page);
  void RemoveAllPages();
  /// Makes that page the current one, as page dots ask: the spring brings it into view, and it is reported at once
  /// unless a drag holds the view. Ignored outside the pages.
  void TurnTo(int index);

  void OnEndDrag(const PointerEventData& data) override;

  /// It asks a layout for nothing but its share of spare width.
  LayoutSize MeasureLayout(Axis axis) override {
    return axis == kHorizontal ? LayoutSize{.flexible = flexibleWidth} : LayoutSize{};
  }
  int layoutPriority() const override { return -1; }
  LayoutRole layoutRole() const override { return LayoutRole::Self; }

  /// With the new page's index.
  Event<int> m_OnValueChanged;
  float flexibleWidth = -1;

 protected:
  void LateUpdate() override;
  Bounds RestingBounds() const override;
  void AfterMotion(Vector2 offset, bool changed) override;
  /// The page is held where it was pressed, so it follows the finger from the press on.
  Vector2 DragOrigin(const PointerEventData& data) const override { return data.pressPosition; }

 private:
  int lastPage() const { return std::max(static_cast<int>(m_Contents.size()) - 1, 0); }
  /// Moves on from the current page by where the drag has carried it.
  void JudgementIndex(Vector2 offset);
  /// Moves on from the reported page by the speed of the release.
  void JudgementIndex();
  /// Forgets pages that were destroyed by anyone else.
  void DropGonePages();
  void Forget(int removed);
  void Keep(int& index, int removed) const;

  Ref<PageviewController> m_PageViewController;
  std::vector<Ref<RectTransform>> m_Contents;
  int m_PrevContentIndex = 0;
  int m_ContentIndex = 0;
  bool m_ReportDue = false;
};

}  // namespace orbis
