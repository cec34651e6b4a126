/*
 * Keeps a list of pages and two indices: the page the view is heading for and the page last
 * reported. Dragging and releasing move the first index through the two `JudgementIndex` forms,
 * and `TurnTo` sets it directly. `RestingBounds` gives the bounds of that page, or of the whole
 * content while there are no pages. `AfterMotion` brings the reported index up to date and raises
 * `OnValueChanged` outside a drag. Both indices must stay within the list, so a single page is
 * taken out through `Forget`, which corrects them.
 */
#include "ui/lists/pageview.h"

#include "engine/reflect/type_builder.h"
#include "ui/lists/pageview_controller.h"

namespace orbis {
namespace {

/// Smaller speeds are noise that would keep the paging rules busy.
bool Moving(Vector2 velocity) { return glm::dot(velocity, velocity) >= 1e-10f; }

}  // namespace

void Pageview::Describe(TypeBuilder<Pageview>& type) {
  type.Stored("m_Content", &Pageview::content)
      .Stored("m_Horizontal", &Pageview::horizontal)
      .Stored("m_Vertical", &Pageview::vertical)
      .Stored("m_Elasticity", &Pageview::elasticity)
      .Stored("m_Inertia", &Pageview::inertia)
      .Stored("m_DecelerationRate", &Pageview::decelerationRate)
      .Stored("m_ScrollSensitivity", &Pageview::scrollSensitivity)
      .Stored("m_Viewport", &Pageview::viewport)
      .Stored("m_OnValueChanged", &Pageview::m_OnValueChanged)
      .Field("flexibleWidth", &Pageview::flexibleWidth)
      .Property("PageViewController", &Pageview::PageViewController)
      .Property("Content", &Pageview::content)
      .Property("Contents", &Pageview::Contents)
      .Property("viewport", &Pageview::viewport)
      .Property("OnValueChanged", &Pageview::m_OnValueChanged)
      .Property("ViewRect", &Pageview::viewRect)
      .Property("RectTransform", &Pageview::rectTransform)
      .Property("Velocity", &Pageview::velocity)
      .Property("horizontal", &Pageview::horizontal)
      .Property("vertical", &Pageview::vertical)
      .Property("inertia", &Pageview::inertia)
      .Property("contentIndex", &Pageview::contentIndex)
      .Method("AddPage", &Pageview::AddPage)
      .Method("TurnTo", &Pageview::TurnTo)
      .Method("StopMovement", &Pageview::StopMovement)
      .Method("SetContentAnchoredPosition", &Pageview::SetContentAnchoredPosition);
}

PageviewController* Pageview::PageViewController() {
  if (!m_PageViewController) m_PageViewController = object().GetComponent<PageviewController>();
  return m_PageViewController.get();
}

// Pages are matched by address, and one that is not in the list is passed over. The object itself
// is not destroyed here.
void Pageview::RemovePage(const RectTransform& page) {
  const auto found = std::find(m_Contents.begin(), m_Contents.end(), &page);
  if (found != m_Contents.end()) Forget(static_cast<int>(found - m_Contents.begin()));
}

// Both indices return to 0 together and a waiting report is dropped, so emptying the list reports
// nothing by itself.
void Pageview::RemoveAllPages() {
  m_Contents.clear();
  m_ContentIndex = m_PrevContentIndex = 0;
  m_ReportDue = false;
}

void Pageview::TurnTo(int index) {
  if (index < 0 || index >= static_cast<int>(m_Contents.size())) return;
  m_ContentIndex = index;
  // Speed left from an earlier fling must not carry the view on past the chosen page. This also
  // happens when the index is already the current one.
  StopMovement();
}

// The due report is decided on the index from before the removal, since `Keep` may change it. The
// erasure comes first because `Keep` clamps against the new page count.
void Pageview::Forget(int removed) {
  m_Contents.erase(m_Contents.begin() + removed);
  // A listener that draws the page dots must hear of a page that took the place of the one shown, or of its new index.
  if (removed <= m_ContentIndex && !m_Contents.empty()) m_ReportDue = true;
  Keep(m_ContentIndex, removed);
  Keep(m_PrevContentIndex, removed);
}

// With four pages and index 2, removing page 0 gives 1, so the same page stays current. With index
// 3, removing page 3 leaves 3, which the clamp brings down to 2, the new last page. An empty list
// gives 0.
void Pageview::Keep(int& index, int removed) const {
  if (removed < index) --index;
  index = std::clamp(index, 0, lastPage());
}

void Pageview::OnEndDrag(const PointerEventData& data) {
  // Read before the base class handles the event, so that a release is judged once, and only if
  // this event really ended the drag.
  const bool wasDragging = isDragging();
  Scroller::OnEndDrag(data);
  if (wasDragging && !isDragging()) JudgementIndex();
}

void Pageview::LateUpdate() {
  // Destroyed pages have to leave before the base class moves the view, so that the indices refer
  // to pages that still exist.
  DropGonePages();
  Scroller::LateUpdate();
}

Bounds Pageview::RestingBounds() const {
  if (m_Contents.empty() || !m_Contents[m_ContentIndex]) return content ? BoundsOf(*content) : Bounds();
  return BoundsOf(*m_Contents[m_ContentIndex]);
}

void Pageview::AfterMotion(Vector2 offset, [[maybe_unused]] bool changed) {
  if (isDragging() && Moving(velocity)) JudgementIndex(offset);
  // Reports wait for the end of a drag, so passing over several pages raises one event, and
  // returning to the reported page raises none unless a report is due.
  if (!isDragging() && (m_PrevContentIndex != m_ContentIndex || m_ReportDue)) {
    // Both marks are settled before the listeners run. A listener that calls `TurnTo` with another
    // page thus leaves a difference that is reported on a later pass.
    m_PrevContentIndex = m_ContentIndex;
    m_ReportDue = false;
    m_OnValueChanged.Invoke(m_ContentIndex);
  }
}

// Steps from the current index, so one long drag can pass several pages. In a view 600 wide, an
// offset of 320 exceeds the half of 300 and turns page 1 into 2, while 280 changes nothing. Along
// y the signs are reversed: a negative offset leads to the next page.
void Pageview::JudgementIndex(Vector2 offset) {
  const Vector3 half = viewBounds().extents;
  if (horizontal) {
    if (offset.x > half.x)
      m_ContentIndex = std::clamp(m_ContentIndex + 1, 0, lastPage());
    else if (offset.x < -half.x)
      m_ContentIndex = std::clamp(m_ContentIndex - 1, 0, lastPage());
  }
  if (vertical) {
    if (offset.y < -half.y)
      m_ContentIndex = std::clamp(m_ContentIndex + 1, 0, lastPage());
    else if (offset.y > half.y)
      m_ContentIndex = std::clamp(m_ContentIndex - 1, 0, lastPage());
  }
}

// Steps from the reported index, so a page already gained by dragging is not counted twice. With
// page 2 reported and the drag already at 3, a release at -700 in a view 600 wide gives 3, not 4.
// A slower release keeps what the drag chose.
void Pageview::JudgementIndex() {
  const Vector3 size = viewBounds().size();
  if (horizontal) {
    if (velocity.x < -size.x)
      m_ContentIndex = std::clamp(m_PrevContentIndex + 1, 0, lastPage());
    else if (velocity.x > size.x)
      m_ContentIndex = std::clamp(m_PrevContentIndex - 1, 0, lastPage());
  }
  if (vertical) {
    if (velocity.y > size.y)
      m_ContentIndex = std::clamp(m_PrevContentIndex + 1, 0, lastPage());
    else if (velocity.y < -size.y)
      m_ContentIndex = std::clamp(m_PrevContentIndex - 1, 0, lastPage());
  }
}

void Pageview::DropGonePages() {
  // Runs from the back because each removal shifts the later entries down; a forward pass would
  // skip the one after a removed page.
  for (int index = static_cast<int>(m_Contents.size()) - 1; index >= 0; --index) {
    if (!m_Contents[index]) Forget(index);
  }
}

}  // namespace orbis
