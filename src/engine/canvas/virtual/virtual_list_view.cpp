/*
 * Scrolls a list whose items may differ in length, down or to the right. InitListView gives each
 * item a default length in m_Extents, Measure replaces it with the real one for items that are
 * shown, and VisibleRange, Place and the snapping read all positions from there. Stored lengths
 * include itemSpacing, so code that needs an item's own length subtracts it. Update eases the view
 * towards m_SnapTarget, which a drag clears, and AfterLayout works out which item is nearest to
 * the snap point.
 */
#include "engine/canvas/virtual/virtual_list_view.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void VirtualListInitParam::Describe(TypeBuilder<VirtualListInitParam>& type) {
  type.Field("snapVelocityThreshold", &VirtualListInitParam::snapVelocityThreshold)
      .Field("smoothDampRate", &VirtualListInitParam::smoothDampRate)
      .Field("snapFinishThreshold", &VirtualListInitParam::snapFinishThreshold)
      .Field("itemDefaultSize", &VirtualListInitParam::itemDefaultSize)
      .Field("reserve", &VirtualListInitParam::reserve)
      .Constructor([] { return VirtualListInitParam{}; });
}

void VirtualListView::Describe(TypeBuilder<VirtualListView>& type) {
  type.Requires<ScrollRect>()
      .Field("itemTemplates", &VirtualListView::itemTemplates)
      .Field("arrangement", &VirtualListView::arrangement)
      .Field("itemSpacing", &VirtualListView::itemSpacing)
      .Field("itemSnapEnable", &VirtualListView::itemSnapEnable)
      .Field("viewportSnapPivot", &VirtualListView::viewportSnapPivot)
      .Field("itemSnapPivot", &VirtualListView::itemSnapPivot)
      .ReadOnly("vertical", &VirtualListView::vertical)
      .ReadOnly("ItemTotalCount", &VirtualListView::ItemTotalCount)
      .ReadOnly("ShownItemCount", &VirtualListView::ShownItemCount)
      .ReadOnly("CurSnapNearestItemIndex", &VirtualListView::CurSnapNearestItemIndex)
      .ReadOnly("scrollOffset", &VirtualListView::scrollOffset)
      .ReadOnly("createdItemCount", &VirtualListView::createdItemCount)
      .Method("GetShownItemByItemIndex", &VirtualListView::GetShownItemByItemIndex)
      .Method("MovePanelToItemIndex", &VirtualListView::MovePanelToItemIndex)
      .Method("SetSnapTargetItemIndex", &VirtualListView::SetSnapTargetItemIndex)
      .Method("RefreshAllShownItem", &VirtualListView::RefreshAllShownItem);
}

float VirtualListView::ExtentOf(const RectTransform& rect) const {
  return vertical() ? rect.rect().height : rect.rect().width;
}

// The spacing after the last item is not part of the content; the test for no items keeps an empty
// list from having a negative length.
double VirtualListView::TotalLength() const { return m_Extents.count() ? m_Extents.Total() - itemSpacing : 0; }

double VirtualListView::SnapOffsetOf(int index) const {
  const float length = m_Extents.Length(index) - itemSpacing;
  // Pivots count up from the bottom but list distances run down from the top, so the vertical
  // share is turned round.
  const float itemShare = vertical() ? 1 - itemSnapPivot.y : itemSnapPivot.x;
  const float viewShare = vertical() ? 1 - viewportSnapPivot.y : viewportSnapPivot.x;
  // An item that starts at 1000 and is 200 long, with both pivots centred in a view of 600, snaps
  // at 1000 + 100 - 300 = 800. The clamp means that items near the ends may stop short of the snap
  // point.
  const double point = m_Extents.Start(index) + length * itemShare - ViewLength() * viewShare;
  return std::clamp(point, 0.0, MostOffset());
}

void VirtualListView::InitListView(int count, Provider provider, const VirtualListInitParam& param) {
  // Comes before Reset below, which reads ItemTotalCount.
  StartView(count);
  m_Param = param;
  m_Extents.Reset(ItemTotalCount(), param.itemDefaultSize + itemSpacing);
  m_Provider = std::move(provider);
  // Forgets the nearest item of an earlier run, so the first layout that finds one reports it.
  m_Nearest = -1;
  ClearSnapData();
  // The list owns its content's layout: it hangs from the start of the view and grows along the list.
  RectTransform& rect = *content();
  if (vertical()) {
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
  } else {
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
  }
  rect.SetAnchoredPosition({});
  rect.SetSizeDelta({});
  Layout();
}

void VirtualListView::SetListItemCount(int count, bool resetPos) {
  if (!isInitialised()) return;
  SetCount(count);
  // Lengths measured so far are kept, so the remaining items do not shift.
  m_Extents.Resize(ItemTotalCount());
  if (resetPos) {
    if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
    SetViewOffset(0);
  }
  // A target of 8 becomes 3 when 4 items remain. With none it becomes -1, which means no target.
  if (m_SnapTarget >= m_Extents.count()) m_SnapTarget = m_Extents.count() - 1;
  Layout();
}

void VirtualListView::OnItemSizeChanged(int index) {
  // An item out of sight needs nothing now, as its length is measured when it is shown.
  if (GetShownItemByItemIndex(index)) Layout();
}

void VirtualListView::MovePanelToItemIndex(int index, float offset) {
  if (!isInitialised() || m_Extents.count() == 0) return;
  index = std::clamp(index, 0, m_Extents.count() - 1);
  if (ScrollRect* scroll = scrollRect()) scroll->StopMovement();
  // An item that starts at 500 with an offset of 20 gives 480, so it appears 20 units after the
  // view's start. Starts of items not yet measured rest on the default length.
  SetViewOffset(std::clamp(m_Extents.Start(index) - offset, 0.0, MostOffset()));
  Layout();
}

void VirtualListView::SetSnapTargetItemIndex(int index) {
  if (!isInitialised() || m_Extents.count() == 0) return;
  // Ends of a page list ask for one page beyond; the list stays on its pages.
  m_SnapTarget = std::clamp(index, 0, m_Extents.count() - 1);
  // Only the target is set here and the motion starts from rest; Update does the moving.
  m_SnapSpeed = 0;
}

void VirtualListView::ClearSnapData() {
  m_SnapTarget = -1;
  m_SnapSpeed = 0;
}

Vector2 VirtualListView::GetItemCornerPosInViewPort(const VirtualItem& item, int corner) const {
  const ScrollRect* scroll = scrollRect();
  if (!scroll) return {};
  const RectTransform& view = scroll->viewRect();
  const Vector3 point = view.InverseTransformPoint(item.rectTransform().GetWorldCorners()[std::clamp(corner, 0, 3)]);
  // Measured from the view's upper left corner with y pointing up, so points below the top edge
  // have a negative y.
  return {point.x - view.rect().x, point.y - view.rect().yMax()};
}

void VirtualListView::OnBeginDrag(const PointerEventData&) {
  m_Dragging = true;
  // The finger takes over from a running snap, and m_Dragging keeps Update from starting another
  // until the drag ends.
  ClearSnapData();
  if (onBeginDrag) onBeginDrag();
}

void VirtualListView::OnDrag(const PointerEventData&) {
  if (onDragging) onDragging();
}

void VirtualListView::OnEndDrag(const PointerEventData&) {
  m_Dragging = false;
  if (onEndDrag) onEndDrag();
}

void VirtualListView::HandOverBeginDrag(const PointerEventData& data) {
  // The scroll rectangle hears of the drag before the list and its callbacks, here and in the two
  // methods below.
  if (ScrollRect* scroll = scrollRect()) scroll->OnBeginDrag(data);
  OnBeginDrag(data);
}

void VirtualListView::HandOverDrag(const PointerEventData& data) {
  if (ScrollRect* scroll = scrollRect()) scroll->OnDrag(data);
  OnDrag(data);
}

void VirtualListView::HandOverEndDrag(const PointerEventData& data) {
  if (ScrollRect* scroll = scrollRect()) scroll->OnEndDrag(data);
  OnEndDrag(data);
}

void VirtualListView::Update() {
  ScrollRect* scroll = scrollRect();
  const float seconds = Time().unscaledDeltaTime();
  if (!isInitialised() || !scroll || m_Dragging || seconds <= 0 || m_Extents.count() == 0) return;
  const int axis = vertical() ? kVertical : kHorizontal;
  // Snapping starts by itself only once the scroll has slowed down and the view is off by more
  // than the finish threshold; without that last test a list at rest would start again every
  // frame.
  if (m_SnapTarget < 0 && itemSnapEnable && m_Nearest >= 0 &&
      std::abs(scroll->velocity[axis]) < m_Param.snapVelocityThreshold &&
      std::abs(SnapOffsetOf(m_Nearest) - viewOffset()) > m_Param.snapFinishThreshold) {
    SetSnapTargetItemIndex(m_Nearest);
  }
  if (m_SnapTarget < 0) return;
  // Computed anew in each frame, because measuring items on the way can shift the target's start.
  const double target = SnapOffsetOf(std::min(m_SnapTarget, m_Extents.count() - 1));
  // Damped on the distance that is left, which single precision holds well at any place in a long list.
  const float left = static_cast<float>(viewOffset() - target);
  // For a target of 800 and a view at 860, 60 is left; if the damping answers 45, the view goes to
  // 845. The lower limit keeps the smoothing time above zero.
  double next = target + SmoothDamp(left, 0.0f, m_SnapSpeed, std::max(m_Param.smoothDampRate, 0.001f), seconds);
  if (std::abs(next - target) < m_Param.snapFinishThreshold) {
    // Lands exactly on the target and clears it, as damping alone would only creep closer.
    next = target;
    ClearSnapData();
  }
  // Ends the scroll rectangle's own motion, which would otherwise pull against the snap.
  scroll->StopMovement();
  SetViewOffset(next);
  Layout();
}

void VirtualListView::OnDestroy() {
  VirtualView::OnDestroy();
  m_Provider = nullptr;
}

std::pair<int, int> VirtualListView::VisibleRange() const {
  if (m_Extents.count() == 0) return {0, -1};
  const double offset = viewOffset();
  // The range is widened by the reserve at both ends. kTouching is taken off the far end so that
  // an item that merely starts there is left out.
  return {m_Extents.IndexAt(std::max(0.0, offset - m_Param.reserve)),
          m_Extents.IndexAt(std::max(0.0, offset + ViewLength() + m_Param.reserve - kTouching))};
}

// Answers false when a length has changed, because the starts of all later items, and with them
// the visible range, may then be out of date.
bool VirtualListView::Measure() {
  bool settled = true;
  for (int at = 0; at < static_cast<int>(shown().size()); ++at) {
    const int index = shownFrom() + at;
    // A place is null where no item was provided, and the shown items can reach past the end after
    // the count has shrunk.
    if (!shown()[at] || index >= m_Extents.count()) continue;
    const float measured = ExtentOf(shown()[at]->rectTransform()) + itemSpacing;
    // Uses the same lower limit as ExtentIndex::Set; otherwise an item shorter than kLeast would
    // differ every time and the measuring would never settle.
    if (std::max(measured, ExtentIndex::kLeast) != m_Extents.Length(index)) {
      m_Extents.Set(index, measured);
      settled = false;
    }
  }
  return settled;
}

void VirtualListView::Place(VirtualItem& item, int index) const {
  RectTransform& rect = item.rectTransform();
  const auto start = static_cast<float>(m_Extents.Start(index) - windowStart());
  // Only the values along the list are replaced below; anchors and position across it stay as the
  // template has them.
  Vector2 min = rect.anchorMin(), max = rect.anchorMax(), position = rect.anchoredPosition();
  if (vertical()) {
    min.y = max.y = 1;
    if (min != rect.anchorMin() || max != rect.anchorMax()) rect.SetAnchors(min, max);
    // A start of 300, a height of 100 and a centred pivot give -300 - 50 = -350.
    position.y = -start - (1 - rect.pivot().y) * rect.rect().height;
  } else {
    min.x = max.x = 0;
    if (min != rect.anchorMin() || max != rect.anchorMax()) rect.SetAnchors(min, max);
    position.x = start + rect.pivot().x * rect.rect().width;
  }
  // Writes only real changes, so items that stay in place are not moved again in every layout.
  if (position != rect.anchoredPosition()) rect.SetAnchoredPosition(position);
}

void VirtualListView::AfterLayout() {
  const int count = m_Extents.count();
  int nearest = -1;
  if (count > 0) {
    const float viewShare = vertical() ? 1 - viewportSnapPivot.y : viewportSnapPivot.x;
    const float itemShare = vertical() ? 1 - itemSnapPivot.y : itemSnapPivot.x;
    const double point = viewOffset() + ViewLength() * viewShare;
    const int around = m_Extents.IndexAt(std::max(0.0, point));
    double best = 0;
    // The item that covers the point need not be the nearest. With start pivots and items from 100
    // to 400 and from 400 on, point 390 lies in the first but is 10 from the second's start and
    // 290 from its own.
    for (int index = std::max(around - 1, 0); index <= std::min(around + 1, count - 1); ++index) {
      const double at = m_Extents.Start(index) + (m_Extents.Length(index) - itemSpacing) * itemShare;
      // On a tie the lower index stays.
      if (nearest < 0 || std::abs(at - point) < best) {
        nearest = index;
        best = std::abs(at - point);
      }
    }
  }
  if (nearest == m_Nearest) return;
  // Stored before the callback, so a layout that the callback sets off compares with the new value
  // and does not report it again.
  m_Nearest = nearest;
  if (onSnapNearestChanged) onSnapNearestChanged();
}

}  // namespace orbis
