#pragma once

#include "core/lua/lua_table_expand.h"
#include "ui/binding/bind_keyword.h"
#include "ui/binding/checkers.h"
#include "ui/binding/control_binder_set.h"

namespace orbis {

/// Stores the `T` of each object that its checker passes under the object's name.
template <class T>
class CheckedBinder : public BaseBinder {
 public:
  template <std::derived_from<BindObjectChecker<T>> Checker>
  explicit CheckedBinder(Checker checker) : m_Checker(std::make_unique<Checker>(std::move(checker))) {}

  bool Check(SceneObject& object) const override { return m_Checker->Check(object); }

  bool Bind(const LuaTableRef& table, SceneObject& object) const override {
    table.Set(object.name(), Ref<Object>(BoundPart<T>(object)));
    return true;
  }

 private:
  std::unique_ptr<BindObjectChecker<T>> m_Checker;
};

using ObjectBinder = CheckedBinder<SceneObject>;

/// Leaves the objects that are named as groups to a later rule.
template <class T>
class ControlBinder : public CheckedBinder<T> {
 public:
  using CheckedBinder<T>::CheckedBinder;

  bool Check(SceneObject& object) const override {
    return CheckedBinder<T>::Check(object) && !object.name().starts_with(UIBase::BindKeyword::kGroup);
  }
};

/// Gives the object a table of its own, with its `T` as "component" and its descendants bound by `set`.
template <class T = SceneObject>
class GroupBinder : public CheckedBinder<T> {
 public:
  template <std::derived_from<BindObjectChecker<T>> Checker>
  GroupBinder(const ControlBinderSet* set, Checker checker) : CheckedBinder<T>(std::move(checker)), m_BinderSet(set) {}
  GroupBinder(const ControlBinderSet* set, std::string_view prefix)
      : GroupBinder(set, ObjectNamePrefixChecker<T>(prefix)) {}

  bool Bind(const LuaTableRef& table, SceneObject& object) const override {
    LuaTableRef group = LuaTableExpand::GetTable(table, object.name());
    if (!group) group = LuaTableExpand::CreateTable(table, object.name());
    Introduce(group, BoundPart<T>(object));
    if (m_BinderSet) m_BinderSet->BindCheckChildren(group, object.transform());
    return false;
  }

 private:
  virtual void Introduce(const LuaTableRef& group, T* part) const { group.Set("component", Ref<Object>(part)); }

  const ControlBinderSet* m_BinderSet;
};

/// A group whose table is handed to the list's controller, a `RowHost`.
template <class Controller>
class RowHostBinder : public GroupBinder<Controller> {
 public:
  using GroupBinder<Controller>::GroupBinder;

 private:
  void Introduce(const LuaTableRef& group, Controller* list) const override { list->SetData(group); }
};

class ListController;
class LoopGridViewController;
class LoopListViewController;
class LoopScrollController;
class PageviewController;
class ScrollRectController;

using ListBinder = RowHostBinder<ListController>;
using ScrollRectBinder = RowHostBinder<ScrollRectController>;
using PageviewBinder = RowHostBinder<PageviewController>;
using LoopScrollBinder = RowHostBinder<LoopScrollController>;
using LoopListViewBinder = RowHostBinder<LoopListViewController>;
using LoopGridViewBinder = RowHostBinder<LoopGridViewController>;

}  // namespace orbis
