#pragma once

#include <memory>
#include <vector>

#include "engine/script/lua_value.h"

namespace orbis {

class SceneObject;
class Transform;

/// One rule for making an object reachable from Lua by its name.
class BaseBinder {
 public:
  virtual ~BaseBinder() = default;

  virtual bool Check(SceneObject&) const { return true; }
  /// Answers whether the object's children go into the same table.
  virtual bool Bind(const LuaTableRef&, SceneObject&) const { return false; }
};

/// Rules in order: the first whose check passes binds an object, and one that passes none is looked through.
class ControlBinderSet {
 public:
  template <class Binder>
  void Add(Binder binder) {
    m_Binders.push_back(std::make_unique<Binder>(std::move(binder)));
  }

  /// Binds the descendants depth first, inactive ones too, but not `transform` itself.
  void BindCheckChildren(const LuaTableRef& table, const Transform& transform) const;
  /// Answers whether the walk goes on below the object.
  bool BindCheck(const LuaTableRef& table, SceneObject& object) const;

 private:
  std::vector<std::unique_ptr<BaseBinder>> m_Binders;
};

}  // namespace orbis
