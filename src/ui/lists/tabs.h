#pragma once

#include "engine/scene/component.h"

namespace orbis {

class TabGroup;

/// One tab of a `TabGroup`; the derived kinds change how it looks.
class TabItemBase : public Component {
 public:
  static void Describe(TypeBuilder<TabItemBase>& type);

  void Select(bool selected);
  bool isSelected() const { return mIsSelected; }

  Event<TabItemBase&> onSelect;
  bool mIsSelected = false;
  Ref<TabGroup> mTabGroup;
  /// Its index in the group; below 0 until the group gives it one.
  int mTabIndex = -1;

 protected:
  virtual void OnSelect() {}
};

/// A tab that shows one object while it is selected and another while it is not.
class TabItem : public TabItemBase {
 public:
  static void Describe(TypeBuilder<TabItem>& type);

  Ref<SceneObject> mObjSelect;
  Ref<SceneObject> mObjUnselect;

 protected:
  void OnSelect() override;
};

/// Keeps one of its tabs selected once a tab has been chosen; none is until then. Tabs that are not listed on the
/// template are its children's, indexed by their place among all its children.
class TabGroup : public Component {
 public:
  static void Describe(TypeBuilder<TabGroup>& type);

  /// An index without a tab is passed over. The tab that is chosen again is deselected and selected once more.
  void Select(int index);
  /// By the tab's own index.
  void Select(TabItemBase& item) { Select(item.mTabIndex); }
  int TabIndex() const { return mTabIndex; }
  const std::vector<Ref<TabItemBase>>& Items() const { return mTabItems; }

  /// With the new index, then the one before.
  Event<int, int> onTabSwitch;
  int mTabIndex = -1;
  /// Set on the template; the group does not read it.
  int mDefaultIndex = 0;
  std::vector<Ref<TabItemBase>> mTabItems;

 protected:
  void Awake() override;
};

}  // namespace orbis
