#include "engine/canvas/virtual/virtual_view.h"

#include "engine/base/console.h"
#include "engine/scene/scene_object.h"

namespace orbis {

ScrollRect* VirtualView::scrollRect() const { return object().GetComponent<ScrollRect>(); }

RectTransform* VirtualView::content() const {
  const ScrollRect* scroll = scrollRect();
  return scroll ? scroll->content.get() : nullptr;
}

VirtualItem* VirtualView::GetShownItemByItemIndex(int index) const {
  const int at = index - m_First;
  return at >= 0 && at < static_cast<int>(m_Shown.size()) ? m_Shown[at].get() : nullptr;
}

int VirtualView::ShownItemCount() const {
  return static_cast<int>(std::count_if(m_Shown.begin(), m_Shown.end(), [](const auto& item) { return item; }));
}

void VirtualView::RefreshAllShownItem() {
  if (!isInitialised()) return;
  m_RefreshAll = true;
  Layout();
}

void VirtualView::RefreshItemByItemIndex(int index) {
  if (!GetShownItemByItemIndex(index)) return;
  // A provider that refreshes one item while the view fills: the next pass asks for all of them.
  if (m_LayoutDepth > 0) return RefreshAllShownItem();
  Ref<VirtualItem>& slot = m_Shown[index - m_First];
  m_Pool.Give(*slot);
  slot = nullptr;
  Layout();
}

float VirtualView::ViewLength() const {
  const ScrollRect* scroll = scrollRect();
  if (!scroll) return 0;
  return vertical() ? scroll->viewRect().rect().height : scroll->viewRect().rect().width;
}

float VirtualView::ContentOffset() const {
  const RectTransform* rect = content();
  if (!rect) return 0;
  return vertical() ? rect->anchoredPosition().y : -rect->anchoredPosition().x;
}

void VirtualView::SetViewOffset(double offset) {
  RectTransform* rect = content();
  if (!rect) return;
  const auto local = static_cast<float>(offset - m_Base);
  Vector2 position = rect->anchoredPosition();
  (vertical() ? position.y : position.x) = vertical() ? local : -local;
  rect->SetAnchoredPosition(position);
}

void VirtualView::FitWindow(RectTransform& content) {
  const double total = TotalLength();
  double base = 0;
  if (total > kWindow) {
    // Moves by a quarter of the window at a time, so that a glide moves it seldom.
    const double wanted = std::clamp(viewOffset() - (kWindow - ViewLength()) / 2, 0.0, total - kWindow);
    base = std::abs(wanted - m_Base) > kWindow / 4 || m_Base > total - kWindow ? wanted : m_Base;
  }
  if (base != m_Base) {
    const auto shift = static_cast<float>(base - m_Base);
    m_Base = base;
    if (ScrollRect* scroll = scrollRect()) scroll->ShiftContent(vertical() ? Vector2(0, -shift) : Vector2(shift, 0));
  }
  const auto length = static_cast<float>(std::min(total - m_Base, std::max(total, 0.0) > kWindow ? kWindow : total));
  const float now = vertical() ? content.rect().height : content.rect().width;
  if (std::abs(now - length) > 0.001f) content.SetSizeWithCurrentAnchors(vertical() ? kVertical : kHorizontal, length);
}

void VirtualView::StartView(int count) {
  RectTransform* rect = content();
  if (!rect) throw Error("{}: a virtual view needs a scroll view with a content", name());
  // A provider that starts the view again while it fills leaves the items where they are until the pass ends.
  if (m_LayoutDepth > 0) {
    m_RefreshAll = true;
  } else {
    ReleaseAll();
  }
  if (itemTemplates.empty()) {
    for (int child = 0; child < rect->childCount(); ++child)
      itemTemplates.emplace_back(&rect->GetChild(child).object());
  }
  m_Pool.SetTemplates(itemTemplates);
  SetCount(count);
  m_Base = 0;
  if (ScrollRect* scroll = scrollRect()) {
    scroll->StopMovement();
    if (!m_Running) scroll->onValueChanged.Subscribe(*this, [this](Vector2) { Layout(); });
  }
  m_Running = true;
}

VirtualItem* VirtualView::TakeItem(std::string_view templateName) {
  RectTransform* rect = content();
  VirtualItem* item = rect ? m_Pool.Take(templateName, *rect) : nullptr;
  if (item && m_LayoutDepth > 0) m_Provided.emplace_back(item);
  return item;
}

void VirtualView::ReleaseAll() {
  // Given back last first, so that the next fill takes each item back to the place that it had.
  for (auto item = m_Shown.rbegin(); item != m_Shown.rend(); ++item) {
    if (*item) m_Pool.Give(**item);
  }
  m_Shown.clear();
}

void VirtualView::Layout() {
  if (!isInitialised() || !content()) return;
  if (m_LayoutDepth > 0) {
    m_LayoutAgain = true;
    return;
  }
  {
    struct Depth {
      int& depth;
      explicit Depth(int& counter) : depth(++counter) {}
      ~Depth() { --depth; }
    } const nested(m_LayoutDepth);
    // Each pass starts over from what a provider left. Measuring can move items into or out of view, which takes a
    // few passes to settle; the bound keeps a provider that changes the view at every call from holding the frame.
    for (int pass = 0; pass < 8 && alive() && isInitialised(); ++pass) {
      m_LayoutAgain = false;
      if (LayoutPass() && !m_LayoutAgain) break;
    }
  }
  if (alive() && isInitialised()) AfterLayout();
}

bool VirtualView::LayoutPass() {
  if (std::exchange(m_RefreshAll, false)) ReleaseAll();
  FitWindow(*content());
  const auto [first, last] = VisibleRange();

  // Items that left the range go back first, so that those that enter can reuse them.
  m_Scratch.assign(std::max(last - first + 1, 0), nullptr);
  for (size_t at = 0; at < m_Shown.size(); ++at) {
    Ref<VirtualItem>& item = m_Shown[at];
    const int index = m_First + static_cast<int>(at);
    if (!item) continue;
    if (index >= first && index <= last) {
      m_Scratch[index - first] = std::move(item);
    } else {
      m_Pool.Give(*item);
    }
  }
  m_Shown.swap(m_Scratch);
  m_Scratch.clear();
  m_First = first;

  for (int at = 0; at < static_cast<int>(m_Shown.size()); ++at) {
    if (m_Shown[at]) continue;
    m_Provided.clear();
    VirtualItem* item = nullptr;
    try {
      item = Provide(first + at);
    } catch (const std::exception& error) {
      // What the provider took for this place would stay out of the pool, and in view, each time it is asked again.
      for (const Ref<VirtualItem>& taken : m_Provided) {
        if (taken) m_Pool.Give(*taken);
      }
      Console::Error(fmt::format("{}: the item {} failed: {}", name(), first + at, error.what()));
    }
    m_Provided.clear();
    if (!alive() || !isInitialised()) return false;
    if (item && item->alive()) {
      item->itemIndex = first + at;
      m_Shown[at] = item;
    }
    if (m_LayoutAgain) return false;
  }

  const bool settled = Measure();
  for (int at = 0; at < static_cast<int>(m_Shown.size()); ++at) {
    if (m_Shown[at]) Place(*m_Shown[at], first + at);
  }
  return settled;
}

}  // namespace orbis
