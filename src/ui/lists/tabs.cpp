/*
 * Switches between tabs so that the group's previous item is turned off before the new one is
 * turned on. `TabGroup` prepares its items in `Awake` and then drives them through `Select`; each
 * item updates its own look first and then tells its listeners.
 */
#include "ui/lists/tabs.h"

#include "engine/reflect/type_builder.h"
#include "engine/reflect/wired_only.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void TabItemBase::Describe(TypeBuilder<TabItemBase>& type) {
  type.NotExported()
      .Stored("mIsSelected", &TabItemBase::mIsSelected)
      .Stored("mTabGroup", &TabItemBase::mTabGroup)
      .Stored("mTabIndex", &TabItemBase::mTabIndex)
      .Stored("onSelect", &TabItemBase::onSelect)
      .Method(WiredOnly("Select"), &TabItemBase::Select);
}

void TabItemBase::Select(bool selected) {
  // The flag is set first because `OnSelect` reads it to choose what to show.
  mIsSelected = selected;
  OnSelect();
  onSelect.Invoke(*this);
}

void TabItem::Describe(TypeBuilder<TabItem>& type) {
  type.NotExported().Stored("mObjSelect", &TabItem::mObjSelect).Stored("mObjUnselect", &TabItem::mObjUnselect);
}

// Either object may be left unset.
void TabItem::OnSelect() {
  if (mObjSelect) mObjSelect->SetActive(mIsSelected);
  if (mObjUnselect) mObjUnselect->SetActive(!mIsSelected);
}

void TabGroup::Describe(TypeBuilder<TabGroup>& type) {
  type.NotExported()
      .Stored("onTabSwitch", &TabGroup::onTabSwitch)
      .Stored("mDefaultIndex", &TabGroup::mDefaultIndex)
      .Stored("mTabItems", &TabGroup::mTabItems)
      .Method(WiredOnly("Select"), [](TabGroup& group, int index) { group.Select(index); })
      .Method(WiredOnly("Select"), [](TabGroup& group, TabItemBase& item) { group.Select(item); });
}

void TabGroup::Awake() {
  // A list filled in beforehand is kept; otherwise the direct children with a tab item are taken
  // in child order.
  if (mTabItems.empty()) {
    for (int child = 0; child < transform().childCount(); ++child) {
      if (auto* item = transform().GetChild(child).object().GetComponent<TabItemBase>()) mTabItems.emplace_back(*item);
    }
  }
  for (const Ref<TabItemBase>& item : mTabItems) {
    if (!item) continue;
    // A negative index counts as unset; an index or a group given beforehand stays.
    if (item->mTabIndex < 0) item->mTabIndex = item->transform().GetSiblingIndex();
    if (!item->mTabGroup) item->mTabGroup = *this;
  }
  // A second pass, so that every item has its index and group before the first listener runs. No
  // tab switch is reported here.
  for (const Ref<TabItemBase>& item : mTabItems) {
    if (item) item->Select(false);
  }
}

void TabGroup::Select(int index) {
  if (index < 0 || index >= static_cast<int>(mTabItems.size())) return;
  // The new index is stored before any listener runs. Going from 0 to 2 turns item 0 off, turns
  // item 2 on, then reports (2, 0). Choosing the current tab again runs the same steps and reports
  // (2, 2).
  const int previous = std::exchange(mTabIndex, index);
  // The previous index may lie outside the list, so it is checked before use.
  if (previous >= 0 && previous < static_cast<int>(mTabItems.size()) && mTabItems[previous]) {
    mTabItems[previous]->Select(false);
  }
  if (mTabItems[index]) mTabItems[index]->Select(true);
  onTabSwitch.Invoke(index, previous);
}

}  // namespace orbis
