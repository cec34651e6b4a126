#include "ui/binding/control_binder_set.h"

#include "engine/scene/scene_object.h"

namespace orbis {

void ControlBinderSet::BindCheckChildren(const LuaTableRef& table, const Transform& transform) const {
  // By index, since a table's metamethods run scripts, which may change the tree.
  for (int index = 0; index < transform.childCount(); ++index) {
    SceneObject& child = transform.GetChild(index).object();
    if (BindCheck(table, child)) BindCheckChildren(table, child.transform());
  }
}

bool ControlBinderSet::BindCheck(const LuaTableRef& table, SceneObject& object) const {
  for (const auto& binder : m_Binders) {
    if (binder->Check(object)) return binder->Bind(table, object);
  }
  return true;
}

}  // namespace orbis
