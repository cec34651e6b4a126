#include "engine/canvas/controls/recycling_scroll_view.h"

#include <limits>

#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

/// How far an end of the content that is not the end of the data counts as lying beyond it: more than any drag moves
/// in a frame, and little enough that a box's centre and extents keep the other edge to a hundredth.
constexpr float kOpenEnd = 1e5f;

}  // namespace

void RecyclingScrollView::Describe(TypeBuilder<RecyclingScrollView>& type) {
  type.Field("content", &RecyclingScrollView::content)
      .Field("viewport", &RecyclingScrollView::viewport)
      .Field("horizontal", &RecyclingScrollView::horizontal)
      .Field("vertical", &RecyclingScrollView::vertical)
      .Field("movementType", &RecyclingScrollView::movementType)
      .Field("elasticity", &RecyclingScrollView::elasticity)
      .Field("inertia", &RecyclingScrollView::inertia)
      .Field("decelerationRate", &RecyclingScrollView::decelerationRate)
      .Field("scrollSensitivity", &RecyclingScrollView::scrollSensitivity)
      .Field("cellPool", &RecyclingScrollView::cellPool)
      .Field("totalCount", &RecyclingScrollView::totalCount)
      .Field("spacing", &RecyclingScrollView::spacing)
      .Field("threshold", &RecyclingScrollView::threshold)
      .Field("directionSign", &RecyclingScrollView::directionSign)
      .Field("onValueChanged", &RecyclingScrollView::onValueChanged)
      .Property("velocity", &RecyclingScrollView::velocity)
      .Property("itemTypeStart", &RecyclingScrollView::itemTypeStart)
      .Property("itemTypeEnd", &RecyclingScrollView::itemTypeEnd)
      .Method("StopMovement", &RecyclingScrollView::StopMovement)
      .Method("RefillCells", &RecyclingScrollView::RefillCells)
      .Defaults(0)
      .Method("RefillCellsFromEnd", &RecyclingScrollView::RefillCellsFromEnd)
      .Method("ScrollToCell", &RecyclingScrollView::ScrollToCell)
      .Method("RefreshCells", &RecyclingScrollView::RefreshCells)
      .Method("ClearCells", &RecyclingScrollView::ClearCells);
}

void RecyclingScrollView::RefillCells(int startIndex) {
  ClearCells();
  const int fill = m_Fill;
  m_Start = m_End = std::clamp(startIndex, 0, std::max(totalCount - 1, 0)) / m_PerLine * m_PerLine;
  SetContentPosition(0);
  StopMovement();
  float covered = 0;
  while (covered < viewLength() && m_End < totalCount) {
    const float size = NewItemAtEnd();
    if (size <= 0 || !fillGoesOn(fill)) return;
    covered += size;
  }
  UpdateBounds();
}

void RecyclingScrollView::RefillCellsFromEnd() {
  ClearCells();
  const int fill = m_Fill;
  // The start of the line after the last, which for a count near the largest int would overflow.
  const int64_t lines = (int64_t{std::max(totalCount, 0)} + m_PerLine - 1) / m_PerLine;
  m_Start = static_cast<int>(std::min<int64_t>(lines * m_PerLine, std::numeric_limits<int>::max()));
  m_End = std::max(totalCount, 0);
  SetContentPosition(0);
  StopMovement();
  float covered = 0;
  while (covered < viewLength() && m_Start > 0) {
    const float size = NewItemAtStart();
    if (size <= 0 || !fillGoesOn(fill)) return;
    covered += size;
  }
  SetContentPosition(std::max(covered - viewLength(), 0.0f));
  UpdateBounds();
}

void RecyclingScrollView::ScrollToCell(int index) {
  RefillCells(index);
  if (!content || m_End < totalCount || m_Start == 0) return;
  // Too near the end: the cells would leave the view's end empty.
  float covered = 0;
  for (const float size : m_LineSizes) covered += size;
  if (covered < viewLength()) RefillCellsFromEnd();
}

void RecyclingScrollView::RefreshCells() {
  const int fill = m_Fill;
  for (size_t at = 0; at < m_Cells.size(); ++at) {
    if (RectTransform* cell = m_Cells[at].get()) OnInstantiateItem(cell->object(), m_Start + static_cast<int>(at));
    if (!fillGoesOn(fill)) return;
  }
}

void RecyclingScrollView::ClearCells() {
  ++m_Fill;
  if (content) {
    // Whatever is under the content goes, also what a cell's handler put there.
    for (int child = content->childCount() - 1; child >= 0; --child) {
      if (auto* cell = RectTransform::Of(&content->GetChild(child))) ReturnCell(*cell);
    }
  }
  ForgetCells();
}

void RecyclingScrollView::ForgetCells() {
  ++m_Fill;
  m_Cells.clear();
  m_LineSizes.clear();
  m_End = m_Start;
  if (content) PlaceCells();
}

float RecyclingScrollView::GetSize(RectTransform& item) {
  const Axis axis = vertical ? kVertical : kHorizontal;
  const float preferred =
      axis == kVertical ? LayoutRebuilder::GetPreferredHeight(item) : LayoutRebuilder::GetPreferredWidth(item);
  // A picture's own size counts as a preference too, so a cell never takes less room than its rectangle has.
  return std::max(spacing + std::max(preferred, item.rect().size()[axis]), 0.0f);
}

bool RecyclingScrollView::UpdateItems(const Bounds& viewBounds, const Bounds& contentBounds) {
  const float most = std::max(threshold, m_LargestLine);
  const auto ends = [this](const Bounds& box) {
    const float a = Along(box.min()), b = Along(box.max());
    return std::pair(std::min(a, b), std::max(a, b));
  };
  const auto [viewEnd, viewStart] = ends(viewBounds);
  const auto [contentEnd, contentStart] = ends(contentBounds);

  const int fill = m_Fill;
  float atEnd = 0;
  if (viewEnd < contentEnd) {
    float size = atEnd = NewItemAtEnd();
    while (size > 0 && viewEnd < contentEnd - atEnd) atEnd += size = NewItemAtEnd();
  } else if (viewEnd > contentEnd + most) {
    float size = atEnd = DeleteItemAtEnd();
    while (size > 0 && viewEnd > contentEnd + most + atEnd) atEnd += size = DeleteItemAtEnd();
  }
  // A cell's handler refilled or destroyed the view: the boxes of this call are gone.
  if (!fillGoesOn(fill)) return true;
  float atStart = 0;
  if (viewStart > contentStart) {
    float size = atStart = NewItemAtStart();
    while (size > 0 && viewStart > contentStart + atStart) atStart += size = NewItemAtStart();
  } else if (viewStart < contentStart - most) {
    float size = atStart = DeleteItemAtStart();
    while (size > 0 && viewStart < contentStart - most - atStart) atStart += size = DeleteItemAtStart();
  }
  return atEnd > 0 || atStart > 0;
}

float RecyclingScrollView::NewItemAtStart() {
  if (!content || m_Start <= 0) return 0;
  const int fill = m_Fill;
  const int first = std::max(m_Start - m_PerLine, 0);
  int placed = 0;
  for (int index = first; index < m_Start && index < totalCount; ++index) {
    RectTransform* cell = TakeCell(index);
    if (!cell || !fillGoesOn(fill)) return 0;
    cell->SetSiblingIndex(placed);
    m_Cells.insert(m_Cells.begin() + placed++, Ref<RectTransform>(cell));
  }
  if (placed == 0) return 0;
  m_Start = first;
  const float size = GetSize(*m_Cells.front());
  m_LineSizes.insert(m_LineSizes.begin(), size);
  m_LargestLine = std::max(m_LargestLine, size);
  PlaceCells();
  ShiftContent(GetVector(-sign() * size));
  return size;
}

float RecyclingScrollView::NewItemAtEnd() {
  if (!content || m_End >= totalCount) return 0;
  const int fill = m_Fill;
  const int first = m_End;
  const size_t before = m_Cells.size();
  for (int index = first; index - first < m_PerLine && index < totalCount; ++index) {
    RectTransform* cell = TakeCell(index);
    if (!cell || !fillGoesOn(fill)) {
      // A line that the pool could not finish shows what it got.
      if (!fillGoesOn(fill) || m_Cells.size() == before) return 0;
      break;
    }
    cell->SetAsLastSibling();
    m_Cells.emplace_back(cell);
    m_End = index + 1;
  }
  const float size = GetSize(*m_Cells[before]);
  m_LineSizes.push_back(size);
  m_LargestLine = std::max(m_LargestLine, size);
  PlaceCells();
  return size;
}

float RecyclingScrollView::DeleteItemAtStart() {
  if (!content || m_LineSizes.empty()) return 0;
  const size_t count = std::min<size_t>(m_PerLine, m_Cells.size());
  const float size = m_LineSizes.front();
  for (size_t at = 0; at < count; ++at) {
    if (RectTransform* cell = m_Cells[at].get()) ReturnCell(*cell);
  }
  m_Cells.erase(m_Cells.begin(), m_Cells.begin() + static_cast<ptrdiff_t>(count));
  m_LineSizes.erase(m_LineSizes.begin());
  m_Start += static_cast<int>(count);
  PlaceCells();
  ShiftContent(GetVector(sign() * size));
  return size;
}

float RecyclingScrollView::DeleteItemAtEnd() {
  if (!content || m_LineSizes.empty()) return 0;
  const size_t first = (m_LineSizes.size() - 1) * m_PerLine;
  const float size = m_LineSizes.back();
  for (size_t at = first; at < m_Cells.size(); ++at) {
    if (RectTransform* cell = m_Cells[at].get()) ReturnCell(*cell);
  }
  m_End -= static_cast<int>(m_Cells.size() - first);
  m_Cells.resize(first);
  m_LineSizes.pop_back();
  PlaceCells();
  return size;
}

void RecyclingScrollView::Awake() {
  Scroller::Awake();
  if (!content) return;
  // Cells stand from the content's start edge, which must therefore stay where it is when the content grows.
  Vector2 pivot = content->pivot();
  const float start = directionSign < 0 ? 1.0f : 0.0f;
  (vertical ? pivot.y : pivot.x) = start;
  content->SetPivot(pivot);
}

void RecyclingScrollView::AfterMotion(Vector2 offset, bool changed) {
  if (!content) return;
  if (UpdateItems(viewBounds(), BoundsOf(*content))) {
    if (!alive()) return;
    UpdateBounds();
    changed = true;
  }
  // A spring that lands a hair beyond its end makes a cell come in, and the content is then in place: what speed the
  // spring had left would otherwise carry it on as a glide.
  if (!isDragging() && offset != Vector2() && CalculateOffset(RestingBounds()) == Vector2()) StopMovement();
  if (changed) onValueChanged.Invoke(content->anchoredPosition());
}

Bounds RecyclingScrollView::EdgeBounds() const {
  Bounds box = contentBounds();
  if (!content) return box;
  // Only the ends of the data stop a drag; the content merely ends where its shown cells do.
  Vector3 low = box.min(), high = box.max();
  const bool startOpen = m_Start > 0, endOpen = m_End < totalCount;
  float& lowEdge = vertical ? low.y : low.x;
  float& highEdge = vertical ? high.y : high.x;
  const bool startIsHigh = directionSign < 0;
  if (startIsHigh ? startOpen : endOpen) highEdge += kOpenEnd;
  if (startIsHigh ? endOpen : startOpen) lowEdge -= kOpenEnd;
  return Bounds::FromMinMax(low, high);
}

RectTransform* RecyclingScrollView::TakeCell(int itemIdx) {
  SceneObject* object = cellPool ? cellPool->GetObject() : nullptr;
  if (!object) return nullptr;
  RectTransform* cell = RectTransform::Of(&object->transform());
  if (!cell) {
    cellPool->ReturnObject(object->transform());
    return nullptr;
  }
  cell->SetParent(content.get(), false);
  const int fill = m_Fill;
  OnInstantiateItem(*object, itemIdx);
  return fillGoesOn(fill) && cell->alive() && cell->parent() == content.get() ? cell : nullptr;
}

void RecyclingScrollView::ReturnCell(RectTransform& cell) {
  if (cellPool) {
    cellPool->ReturnObject(cell);
  } else {
    cell.SetParent(nullptr, false);
  }
}

void RecyclingScrollView::PlaceCells() {
  const Axis axis = vertical ? kVertical : kHorizontal;
  float length = 0;
  for (const float size : m_LineSizes) length += size;
  content->SetSizeWithCurrentAnchors(axis, length);
  // A layout group on the content places the cells by their order.
  if (content->object().GetComponent<LayoutGroup>()) return;
  const float edge = directionSign < 0 ? 1.0f : 0.0f;
  float along = 0;
  for (size_t at = 0; at < m_Cells.size(); ++at) {
    RectTransform* cell = m_Cells[at].get();
    if (!cell) continue;
    Vector2 low = cell->anchorMin(), high = cell->anchorMax(), pivot = cell->pivot();
    low[axis] = high[axis] = pivot[axis] = edge;
    cell->SetAnchors(low, high);
    cell->SetPivot(pivot);
    Vector2 position = cell->anchoredPosition();
    position[axis] = sign() * along;
    cell->SetAnchoredPosition(position);
    if ((at + 1) % m_PerLine == 0) along += m_LineSizes[at / m_PerLine];
  }
}

void RecyclingScrollView::SetContentPosition(float along) {
  if (!content) return;
  Vector2 position = content->anchoredPosition();
  (vertical ? position.y : position.x) = GetDimension(GetVector(-sign() * along));
  // A drag that goes on follows from the new place rather than pulling the content back.
  ShiftContent(position - content->anchoredPosition());
}

}  // namespace orbis
