#pragma once

#include <utility>

#include "engine/canvas/controls/scroll_rect.h"
#include "engine/canvas/virtual/virtual_item.h"

namespace orbis {

/// What the virtual list and grid views share: a scroll view on the same object whose content holds only the items in
/// sight, made by a provider as they come into view and given back to a pool of copies as they leave it. A provider
/// may do anything to the view, even destroy it, while it is asked for an item.
class VirtualView : public UIBehaviour {
 public:
  ScrollRect* scrollRect() const;
  /// Whether it scrolls up and down rather than across.
  virtual bool vertical() const = 0;
  bool isInitialised() const { return m_Running; }
  int ItemTotalCount() const { return m_Count; }

  /// Null when that index is not shown.
  VirtualItem* GetShownItemByItemIndex(int index) const;
  int ShownItemCount() const;
  /// Asks the provider again for every item in view.
  void RefreshAllShownItem();
  /// Does nothing for an index that is not shown.
  void RefreshItemByItemIndex(int index);
  /// Copies made of templates so far: it stops growing once the pool has what the view needs.
  int createdItemCount() const { return m_Pool.created(); }
  /// How far the view has been scrolled from the first item, along the axis in which it scrolls.
  float scrollOffset() const { return static_cast<float>(viewOffset()); }

  /// Without any, the children of the content are the templates.
  std::vector<Ref<SceneObject>> itemTemplates;

 protected:
  RectTransform* content() const;
  /// Takes the templates, gives every item back and lays the view out for `count` items.
  void StartView(int count);
  void SetCount(int count) { m_Count = std::max(count, 0); }
  VirtualItem* TakeItem(std::string_view templateName);
  void ReleaseAll();
  /// Brings the items in view up to date with the content's place.
  void Layout();

  /// How far an item may reach into the view and still count as outside it, for items that only touch an edge.
  static constexpr float kTouching = 0.01f;

  // Distances along the axis of scrolling. A long list would place its far items and the content that moves them
  // to within several units only, in single precision. So the content spans a window of the items, and the window
  // moves along with the view; the distances here run from the first item, in double precision.
  double viewOffset() const { return m_Base + ContentOffset(); }
  void SetViewOffset(double offset);
  /// The distance of the content's start from the first item.
  double windowStart() const { return m_Base; }
  /// The length of the content, when it need not be windowed.
  static constexpr double kWindow = 100'000;

  /// Of all items, with any padding.
  virtual double TotalLength() const = 0;
  float ViewLength() const;
  /// How far the view can scroll.
  double MostOffset() const { return std::max(0.0, TotalLength() - ViewLength()); }
  /// The first and the last index to show; last < first for none.
  virtual std::pair<int, int> VisibleRange() const = 0;
  virtual VirtualItem* Provide(int index) = 0;
  /// Learns the sizes of the items in view; false when that changed the layout.
  virtual bool Measure() { return true; }
  virtual void Place(VirtualItem& item, int index) const = 0;
  virtual void AfterLayout() {}

  /// The items from `shownFrom()` on; an empty place is null.
  const std::vector<Ref<VirtualItem>>& shown() const { return m_Shown; }
  int shownFrom() const { return m_First; }

  void OnDestroy() override { m_Running = false; }
  void LateUpdate() override { Layout(); }

 private:
  bool LayoutPass();
  float ContentOffset() const;
  /// Moves the window so that the view stands near its middle, and sizes the content.
  void FitWindow(RectTransform& content);

  ItemPool m_Pool;
  std::vector<Ref<VirtualItem>> m_Shown;
  std::vector<Ref<VirtualItem>> m_Scratch;
  /// What the provider that runs has taken from the pool.
  std::vector<Ref<VirtualItem>> m_Provided;
  double m_Base = 0;
  int m_First = 0;
  int m_Count = 0;
  int m_LayoutDepth = 0;
  bool m_Running = false;
  bool m_LayoutAgain = false;
  bool m_RefreshAll = false;
};

}  // namespace orbis
