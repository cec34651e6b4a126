#pragma once

#include "engine/canvas/controls/recycling_scroll_view.h"
#include "ui/lists/scrolling_rows.h"

namespace orbis {

class LoopScrollController;
class LoopScrollItemPoolManager;

/// A cell of a `LoopScrollController`: it shows one data entry at a time, and goes back to the pool between them.
class LoopScrollItem : public ListRow {
 public:
  static void Describe(TypeBuilder<LoopScrollItem>& type);

  LoopScrollItem() : ListRow(RowKind::Recycling) {}

  LoopScrollController* parentScroll() const;
  /// The entry that it shows, from 0; -1 while it shows none.
  int itemIdx() const { return m_ItemIdx; }

  /// The view sends it when it takes the cell back.
  void ScrollCellReturn();

  /// Parked in the pool.
  bool isPooled = false;

 private:
  friend class LoopScrollController;

  int m_ItemIdx = -1;
};

/// The recycling list: a vertical recycling view whose cells get item tables, filled by a Lua handler for each entry
/// that they come to show. Its cell list holds the cells that are shown, in data order. Its table also holds
/// "scrollrect", the controller itself, and the function "Update" in it runs late in every frame.
class LoopScrollController : public RecyclingScrollView, public ScrollingRows {
 public:
  static void Describe(TypeBuilder<LoopScrollController>& type);

  LoopScrollController() : ScrollingRows(static_cast<Component&>(*this), {.reportsClicks = false}) {}

  void SetData(const LuaTableRef& table) override;
  /// `callback(item, controller)` fills a cell's item table, whose "itemIdx" counts from 1.
  void InitItem(int count, const LuaFunctionRef& callback);
  void RefreshItem(int count);
  /// One entry fewer, and the list shows its start again.
  void RemoveItem(LoopScrollItem& cell);
  /// Every shown cell goes back to the pool; the count stays.
  void ClearItems(bool resetOffset);
  /// 1-based; as the scroll list's.
  void MoveIndex(int index);
  void MoveToHeadTwo(int index);
  /// Nothing at or beyond the count; an error below 0.
  LuaTableRef GetItemByIndex(int index) const;
  void OnValueChange(Vector2 value) { ReportValue(value, vertical); }

 protected:
  float GetSize(RectTransform& item) override;
  float GetDimension(Vector2 vector) const override { return vector.y; }
  Vector2 GetVector(float value) const override { return {0, value}; }
  void OnInstantiateItem(SceneObject& cell, int itemIdx) override;
  /// The list hears the end of its own drags.
  void AfterDrag() override { ScrollingRows::OnEndDrag(); }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  friend class LoopScrollItem;

  LoopScrollItemPoolManager* pool() const;
  void Forget(LoopScrollItem& cell) { Unlist(cell); }
  void MoveTo(int index, bool headTwo);

  LuaFunctionRef p_itemCreatedCall;
};

}  // namespace orbis
