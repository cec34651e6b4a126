#pragma once

#include <functional>

#include "engine/canvas/virtual/extent_index.h"
#include "engine/canvas/virtual/virtual_view.h"

namespace orbis {

/// How a virtual list lays its items out.
enum class ListArrangement { TopToBottom, LeftToRight };

/// How a virtual list moves and snaps; `VirtualListView::DefaultInitParam()` is the place to start.
struct VirtualListInitParam {
  static void Describe(TypeBuilder<VirtualListInitParam>& type);

  /// Units a second below which a released list snaps to its nearest item.
  float snapVelocityThreshold = 145;
  /// About how many seconds a snap takes.
  float smoothDampRate = 0.3f;
  /// How close a snap must come, in units, before it ends on the spot.
  float snapFinishThreshold = 0.1f;
  /// The length that an item is taken to have until it has been shown.
  float itemDefaultSize = 100;
  /// How far beyond the view items are kept ready, at either end.
  float reserve = 100;
};

/// A virtual view of items in a line. Items may differ in length, which it learns as it shows them, and it can snap
/// an item to a point of the view.
class VirtualListView : public VirtualView, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  static void Describe(TypeBuilder<VirtualListView>& type);

  bool vertical() const override { return arrangement == ListArrangement::TopToBottom; }

  /// Answers the item for the index, made with `NewListViewItem`, or null to leave that place empty.
  using Provider = std::function<VirtualItem*(VirtualListView& view, int index)>;

  static VirtualListInitParam DefaultInitParam() { return {}; }

  /// Starts the view at its first item.
  void InitListView(int count, Provider provider, const VirtualListInitParam& param = DefaultInitParam());
  /// An item for the index being provided: a copy of the named template, new or out of the pool.
  VirtualItem* NewListViewItem(std::string_view templateName) { return TakeItem(templateName); }

  /// Keeps the place unless `resetPos`. Items that stay in view are not asked for again.
  void SetListItemCount(int count, bool resetPos = true);
  /// Measures the items again, if that one is shown, and moves those after it.
  void OnItemSizeChanged(int index);
  /// Scrolls at once so that the item's start is `offset` units past the view's start, as far as the content allows.
  void MovePanelToItemIndex(int index, float offset);

  /// The item whose snap point is nearest the view's; -1 while there are none.
  int CurSnapNearestItemIndex() const { return m_Nearest; }
  /// Glides to the item, clamped to the items, once no drag holds the list.
  void SetSnapTargetItemIndex(int index);
  void ClearSnapData();
  /// A corner of the item (0 lower left, 1 upper left, 2 upper right, 3 lower right) in the viewport's space, measured
  /// from the viewport's upper left corner.
  Vector2 GetItemCornerPosInViewPort(const VirtualItem& item, int corner = 1) const;

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  /// For a component that hands a drag to this list: the drag reaches the scroll view too.
  void HandOverBeginDrag(const PointerEventData& data);
  void HandOverDrag(const PointerEventData& data);
  void HandOverEndDrag(const PointerEventData& data);

  ListArrangement arrangement = ListArrangement::TopToBottom;
  /// Between two items.
  float itemSpacing = 0;
  bool itemSnapEnable = false;
  /// The points that snapping brings together, as shares of the viewport and of the item.
  Vector2 viewportSnapPivot{0.5f, 0.5f};
  Vector2 itemSnapPivot{0.5f, 0.5f};

  std::function<void()> onBeginDrag;
  std::function<void()> onDragging;
  std::function<void()> onEndDrag;
  std::function<void()> onSnapNearestChanged;

 protected:
  void Update() override;
  void OnDestroy() override;

  double TotalLength() const override;
  std::pair<int, int> VisibleRange() const override;
  VirtualItem* Provide(int index) override { return m_Provider ? m_Provider(*this, index) : nullptr; }
  bool Measure() override;
  void Place(VirtualItem& item, int index) const override;
  void AfterLayout() override;

 private:
  float ExtentOf(const RectTransform& rect) const;
  double SnapOffsetOf(int index) const;

  Provider m_Provider;
  VirtualListInitParam m_Param;
  ExtentIndex m_Extents;
  int m_Nearest = -1;
  int m_SnapTarget = -1;
  float m_SnapSpeed = 0;
  bool m_Dragging = false;
};

}  // namespace orbis
